#pragma once

#include "runtime/base/ease.h"
#include "runtime/movie/shape.h"
#include "runtime/movie/text_box.h"

#include <string>
#include <string_view>
#include <variant>

/// A movie as data: immutable symbols, shared by every instance that is made of them.
namespace zunto {

struct Symbol;
using SymbolPtr = std::shared_ptr<const Symbol>;

/// How an object stands in its parent: scaled, then turned, then moved.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double alpha = 1;
    Tint tint;

    Matrix matrix() const;
    friend bool operator==(const Pose&, const Pose&) = default;
};

struct Keyframe {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::Linear; ///< Of the way to this key from the one before.
};

/// One child of a timeline, present from frame `first` to frame `last`.
struct Placement {
    std::string name; ///< A shape with a name behaves as a clip of one frame; one without is bare art of its parent.
    SymbolPtr symbol;
    int first = 1;
    int last = 1;
    std::vector<Keyframe> keys; ///< In rising order of frame. None means the plain pose.
    int startFrame = 1; ///< The child's own frame when it appears.
    bool hidden = false;
    bool stopped = false;
    bool passThrough = false; ///< The pointer goes through the child and all that is in it.

    Pose poseAt(int frame) const;
};

struct Label {
    int frame = 1;
    std::string name;
};

/// What the playhead does on reaching a frame by playing, or by being created there.
struct FrameAction {
    enum class Kind : std::uint8_t { Stop, GoToAndPlay, GoToAndStop };

    int frame = 1;
    Kind kind = Kind::Stop;
    int target = 1;
};

struct Timeline {
    int frames = 1;
    std::vector<Placement> placements; ///< From the bottom up.
    std::vector<Label> labels; ///< In rising order of frame.
    std::vector<FrameAction> actions; ///< At most one to a frame.
    Path clip; ///< If not empty, the children show and take input only inside it.
};

struct Symbol {
    std::variant<ShapePtr, Timeline, TextBox> body;
};

struct Font {
    std::string className;
    std::string name;
    std::string bytes; ///< A TrueType or OpenType file.
};

struct Movie {
    /// A symbol of which code can make instances.
    struct Export {
        std::string name;
        SymbolPtr symbol;
    };

    SymbolPtr root; ///< A timeline.
    std::vector<Export> exports;
    std::vector<Font> fonts;

    /// Null if the movie exports no such symbol.
    SymbolPtr find(std::string_view name) const;
};

using MoviePtr = std::shared_ptr<const Movie>;

inline constexpr std::string_view movieExtension = ".movie";

} // namespace zunto
