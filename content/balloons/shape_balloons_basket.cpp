#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/pack/pack.h"
#include "games/balloons/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
namespace parts = balloons::funShapes;
using kit::Form;

constexpr std::array<Form, 7> forms{Form::Circle, Form::Square, Form::Oval,   Form::Triangle,
                                    Form::Star,   Form::Heart,  Form::Diamond};

Drawing shapeBalloon(Form form, Colour colour)
{
    return kit::balloon(kit::outlineOf(form), colour, 155);
}

/// A balloon of each shape, one on a frame, in its own colour, swaying a little.
Art balloonOfShapes(int k)
{
    ClipBuilder balloon;
    for (const Form form : forms)
        balloon.state("", kit::wobbling(shapeBalloon(form, bright(k)), 4, 60 + 6 * k));
    return balloon;
}

/// The badge on the basket: the shape, which shines with a star when the basket is full.
Art badge()
{
    ClipBuilder badge;
    for (const Form form : forms) {
        ClipBuilder shape;
        Drawing plain;
        plain.fill(circle({}, 46), cream, darker(wood, 0.3), 5).add(kit::shape(form, grey).scaled(0.34));
        Drawing shining;
        shining.add(kit::glow(70, yellow))
            .fill(circle({}, 46), cream, yellow, 6)
            .add(kit::shape(form, orange).scaled(0.36));
        shining.add(kit::sparkle(18, white).moved(28, -28));
        shape.state("", plain);
        shape.state("", shining);
        badge.state("", shape, parts::badgeShape);
    }
    return badge;
}

/// The basket with k balloons in it on its frame k + 1, their strings in the basket, and the badge in front.
Art basket()
{
    ClipBuilder basket;
    // Room above for the balloons that it holds, so that the basket itself stays low and out of the way.
    basket.frame(Rect{-170, -300, 340, 380});
    basket.place(kit::basketBack());
    for (int k = 1; k < parts::full; ++k) {
        const double angle = (k - 4) * 11.0;
        ClipBuilder inside;
        for (const Form form : forms)
            inside.state("", shapeBalloon(form, bright(k)).scaled(0.42));
        basket.place(contract::numbered(parts::inBasket, k), inside)
            .from(k + 1)
            .at(polar({0, 10}, 150, angle - 90))
            .rotated(angle)
            .passThrough();
    }
    basket.place(kit::basketFront());
    basket.place(parts::badge, badge()).at(0, 18).passThrough();
    for (int frame = 1; frame <= parts::full; ++frame)
        basket.stop(frame);
    return basket.lasts(parts::full);
}

/// Two banks of cloud that cover the balloons, and on frame 2 part to the sides and fade.
Art clouds()
{
    Drawing bank;
    for (int k = -4; k <= 4; ++k)
        bank.add(kit::cloud(k + 4).scaled(1.6 + 0.2 * (k % 2)).moved(k * 170.0, 30.0 * (k % 2)));
    ClipBuilder closed;
    closed.place(bank);
    ClipBuilder opening;
    opening.place(bank.clipped(rectangle({-1000, -400, 1000, 800}))).key(6).key(26, Ease::QuadIn).at(-900, 0).alpha(0);
    opening.place(bank.clipped(rectangle({0, -400, 1000, 800}))).key(6).key(26, Ease::QuadIn).at(900, 0).alpha(0);
    ClipBuilder clouds;
    clouds.state("", closed);
    clouds.state("", kit::once(opening.lasts(28)), parts::opening);
    return clouds;
}

} // namespace

Pack funWithShapeBalloons()
{
    Pack pack{parts::key};
    ClipBuilder& movie = pack.movie();
    movie.place(parts::sky, kit::scenery(kit::Scenery::Sky));
    for (int k = 1; k <= int(forms.size()); ++k)
        movie.place(contract::numbered(parts::balloon, k), balloonOfShapes(k)).hidden();
    movie.place(parts::basket, basket());
    movie.place(parts::sparkle, kit::once(kit::starBurst())).hidden().stopped().passThrough();
    movie.place(parts::hand, kit::hand()).hidden().passThrough();
    movie.place(parts::clouds, clouds()).hidden();
    movie.place(balloons::confetti, kit::once(kit::confettiShower(5))).hidden().stopped().passThrough();
    pack.promise(parts::promises());

    pack.music(parts::music, "sunny");
    pack.sound(parts::instruction, Sound::instruction("Drag the balloons to the basket!"));
    for (int number = 1; const std::string_view shape : parts::shapes) {
        pack.voice(fmt::format("{}_Voxa", shape), shape);
        Drawing motif = kit::basket().scaled(0.4).moved(0, 44);
        motif.add(shapeBalloon(forms.at(std::size_t(number - 1)), bright(number)).scaled(0.42).moved(0, -40));
        pack.item(number++, kit::icon(motif, kit::Scenery::Sky));
    }
    return pack;
}

} // namespace zunto::content
