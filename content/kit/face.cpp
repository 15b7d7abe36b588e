/*
 * Puts faces together from cheeks, eyes and a mouth, each drawn about its own origin and moved to
 * a shared line. `stillFace` flattens them into one drawing, while `face` places them as separate
 * children so that eyes can blink and a singing mouth can move. The mood picks the shapes, and the
 * beat shifts the blink.
 */
#include "content/kit/face.h"

#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"

namespace zunto::content::kit {
namespace {

using namespace palette;

constexpr Colour throat = Colour::rgb(0x6E2142);
constexpr Colour tongue = Colour::rgb(0xFF7F96);
constexpr Point eyeLine{0, -11};
constexpr Point lipLine{0, 8};

Drawing openMouth(const Path& lips)
{
    const Rect box = lips.bounds();
    Drawing inside;
    // The tongue is centred on the lower edge of the lips, so clipping leaves its upper half. The
    // stroke of the lips then covers the cut.
    inside.fill(ellipse({box.centre().x, box.bottom()}, box.width * 0.36, box.height * 0.45), tongue);
    return Drawing{}.fill(lips, throat).add(inside.clipped(lips)).stroke(lips, throat, 1.6);
}

Drawing cheeks()
{
    return cheek(11).moved(-39, 9).add(cheek(11).moved(39, 9));
}

// This must agree with the moods for which `eyes` draws a bare curve; a new mood with shut eyes
// has to be added in both places.
bool eyesAreOpen(Mood mood)
{
    return mood != Mood::Laughing && mood != Mood::Sleepy && mood != Mood::Singing;
}

} // namespace

Drawing glossyEye(double radius)
{
    // Drawn at radius 10 and then scaled, so the lights keep their place and proportion at any
    // size.
    Drawing eye;
    eye.fill(ellipse({}, 10, 11.5), radial({{0, Colour::rgb(0x8A5A8C)}, {0.7F, Colour::rgb(0x2B1B38)}}, {0.5, 1}, 0.7));
    eye.fill(circle({-3, -4.4}, 3.9), white).fill(circle({4, 4}, 1.8), white.withAlpha(0.9));
    return eye.scaled(radius / 10);
}

Drawing cheek(double radius)
{
    const Colour blush = Colour::rgb(0xFF8FA8);
    return Drawing{}.fill(ellipse({}, radius, radius * 0.72),
                          radial({{0.55F, blush.withAlpha(0.85)}, {1, blush.withAlpha(0)}}));
}

Drawing eyes(Mood mood, double apart)
{
    Drawing pair;
    for (const double side : {-1.0, 1.0}) {
        Drawing eye;
        if (mood == Mood::Sleepy || mood == Mood::Singing)
            eye.stroke(svgPath("M-9 0Q0 10 9 0"), ink, 3.8);
        else if (mood == Mood::Laughing)
            eye.stroke(svgPath("M-9 4Q0-11 9 4"), ink, 4.2);
        else {
            // A thinking face looks the same way with both eyes. In the others the side's sign
            // turns each eye slightly towards the middle.
            const Point gaze = mood == Mood::Thinking ? Point{1.2, -1.4} : Point{-0.7 * side, 0.4};
            eye.fill(ellipse({}, 13.2, 14.6), white);
            eye.add(glossyEye(mood == Mood::Surprised ? 8.8 : 11).moved(gaze));
        }
        if (mood == Mood::Sorry)
            eye.add(Drawing{}.stroke(svgPath("M-7-21Q1-20 10-14"), ink, 2.8).scaled(side, 1));
        if (mood == Mood::Surprised || (mood == Mood::Thinking && side > 0))
            eye.stroke(svgPath("M-7-19Q0-24 7-19"), ink, 2.6);
        pair.add(eye.moved(side * apart, 0));
    }
    return pair;
}

Drawing mouth(Mood mood)
{
    switch (mood) {
    case Mood::Happy: return openMouth(svgPath("M-11-1Q0 2.5 11-1Q13.5-1 13 2C10 18-10 18-13 2Q-13.5-1-11-1Z"));
    case Mood::Laughing: return openMouth(svgPath("M-12-1Q0 2 12-1Q15-1 14.5 2C13 23-13 23-14.5 2Q-15-1-12-1Z"));
    case Mood::Surprised: return openMouth(ellipse({0, 9}, 7, 8.5));
    case Mood::Singing: return openMouth(ellipse({0, 9}, 9, 10));
    case Mood::Sorry: return Drawing{}.stroke(svgPath("M-8 10Q0 1 8 10"), ink, 3.2);
    case Mood::Sleepy: return Drawing{}.stroke(svgPath("M-7 3Q0 10 7 3"), ink, 3.2);
    case Mood::Thinking: return Drawing{}.stroke(svgPath("M-5 7Q3 8 9 3"), ink, 3.2);
    }
    return {};
}

Art blinking(const Drawing& open, int beat)
{
    constexpr int period = 96;
    // The result is from 12 to 87, and the blink takes 5 frames more, so it ends by frame 92 of
    // 96. Beat 0 shuts at 12 + 37 = 49, beat 1 at 12 + 74 = 86. The unsigned cast keeps a negative
    // beat in range.
    const int shut = 12 + int(unsigned(beat + 1) * 37 % (period - 20));
    ClipBuilder clip;
    // The bare key holds the eyes open until then; without it they would start to close from the
    // first frame.
    clip.place(open).key(shut).after(2, Ease::QuadIn).scaled(1.05, 0.08).after(3, Ease::QuadOut).scaled(1);
    return clip.lasts(period);
}

Drawing stillFace(Mood mood)
{
    return cheeks().add(eyes(mood).moved(eyeLine)).add(mouth(mood).moved(lipLine));
}

Art face(Mood mood, int beat)
{
    ClipBuilder clip;
    clip.place(cheeks());
    // Eyes that are already shut stay still. Placing the pair on the eye line makes the blink
    // close towards that line and not towards the middle of the face.
    clip.place(eyesAreOpen(mood) ? blinking(eyes(mood), beat) : Art{eyes(mood)}).at(eyeLine);
    Placing& lips = clip.place(mouth(mood)).at(lipLine);
    if (mood == Mood::Singing)
        lips.key(5).scaled(1.15, 0.45).key(10).scaled(0.9, 1.1).key(15).scaled(1.1, 0.6).key(20).scaled(1);
    return clip;
}

Art withFace(const Art& body, Point at, double width, Mood mood, int beat)
{
    ClipBuilder clip;
    clip.place(body);
    // A face is 100 wide, so a width of 50 scales it by 0.5.
    clip.place(face(mood, beat)).at(at).scaled(width / 100);
    return clip;
}

} // namespace zunto::content::kit
