#pragma once

#include "games/kit/game.h"

namespace zunto {

/// The pictures `obj1` to `obj<totalObjs>` are tapped in their order. Each plays its animation and puts the one
/// before away; the next takes a tap only when that animation has ended.
class SequenceTap : public Activity {
public:
    SequenceTap(Stage& stage, std::string word) : Activity(stage, std::move(word)) {}

private:
    void start() override;
    void onTap();
    void onEnter();

    Clip content;
    Clip curMc; ///< The picture tapped last.
    int t = 0; ///< Pictures tapped so far.
    Subscription watching;
};

} // namespace zunto
