#pragma once

#include "runtime/scope.h"

namespace zunto {

class stories_MainDoc;

/// Asks for a grown-up's year of birth before the application leaves the child's area.
class ParentalGate {
public:
    explicit ParentalGate(stories_MainDoc& host);

    /// Opens the gate for the button of that name. `outcome` runs once a year has passed and the gate has closed.
    void setParentalLock(std::string button, Action outcome);
    /// Closes the gate without an answer. It beeps even if no gate is open.
    void backunlockIn();

private:
    void addFeel(const Clip& key);
    void checkAnswer(int digit);
    bool checkAge() const;
    void ftnok(bool rightParAns);
    void clearEntry();
    void writeBox(int number, std::string text) const;
    void playAlertsounds(std::string_view name);
    void close();

    stories_MainDoc& host;
    Scope scope;
    Clip panel;
    Clip pressedKey;
    Action onPass;
    int btnTapCount = 0; ///< The digits that have counted so far.
    int ip = 0; ///< The number that they make.
    Channel prompt;
    Channel mainSndchan;
};

} // namespace zunto
