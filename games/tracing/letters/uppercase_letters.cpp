/*
 * Ends a capital's stroke the moment the creature touches its food, and shrinks that food to
 * nothing on its way to the creature's mouth.
 */
#include "games/tracing/letters/uppercase_letters.h"
#include "games/tracing/contract.h"

namespace zunto {
namespace {

const LetterLook looks[] = {
    {1, 1, {4}},
    {1, 4, {4}},
    {1, 5, {4, 3, 9}},
    {1, 6, {4, 3, 9}},
    {2, 3, {4, 3, 9}},
    {2, 4, {3, 9}},
    {2, 6, {3, 9}},
    {2, 7, {4, 6, 8, 3, 9}},
    {2, 8, {4, 5, 7, 3, 9, 1}},
    {2, 10, {3, 9, 4}},
    {3, 1, {3, 9}},
    {3, 2, {3, 9}},
    {3, 3, {4, 3, 9}},
    {3, 4, {3, 9}},
    {3, 5, {3, 9}},
    {3, 7, {4, 6, 8, 3, 9}},
    {3, 8, {4, 5, 7, 3, 9, 1}},
    {3, 9, {1, 3, 4, 5, 7, 9}},
    {3, 10, {3, 9, 4}},
};

} // namespace

UppercaseLetters::UppercaseLetters(Stage& stage) : LetterTracing(stage, tracing::letters::uppercase, looks) {}

void UppercaseLetters::testStrokeEnd()
{
    if (touchesFood())
        reachFood();
}

void UppercaseLetters::eat(const Clip& food)
{
    // The mouth is a part of the creature, so its place goes through root coordinates into the
    // letter's. It is worked out once, when the flight starts.
    scope.tween(food, 500ms,
                {.to = {.position = letter.fromRoot(creature[tracing::letters::creatureMouth].toRoot()), .scale = 0}});
}

} // namespace zunto
