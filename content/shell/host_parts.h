#pragma once

#include "content/movie/movie_builder.h"

/// The parts of the host's movie. What fills the screen is a scene wide and high, about its origin.
namespace zunto::content::shell {

/// The name of the application, about 600 by 290 about the origin.
Drawing logo();
/// Plays once, at 60 frames a second.
Art splash();
Art titleOverlay();
Art rateButton();

Art homeBackground();
/// For the grades 0, 1 and 2, with the origin at the top left.
Art gradeButton(int grade);

Art settingsPage();
Art languageList();
/// 640 high, with its origin in the middle of its left edge.
Art downloadPanel();
/// A round sign for the language at that position from 1, 100 across.
Drawing languageBadge(int language);
inline constexpr int languages = 5;

void exportButtons(MovieBuilder& movie);
void exportDialogs(MovieBuilder& movie);
void exportCatalog(MovieBuilder& movie);
/// The rate page, the feedback question and the backdrop of the more-apps panel.
void exportServices(MovieBuilder& movie);

/// The paper of a dialog with its border and shadow, about the origin.
Drawing dialogCard(Size size, Colour border);
/// What darkens the screen behind a dialog.
Drawing dimmer();
/// What fills the screen while something is on its way.
Drawing waitingScene();

} // namespace zunto::content::shell
