#pragma once
// Ending the program, behind a seam that tests replace to observe it.
namespace navirko {

class ProcessControl {
public:
    virtual ~ProcessControl() = default;

    // Ends the program at once with exitCode. A replacement installed by a
    // test returns, so callers return right after calling it.
    virtual void endNow(int exitCode) = 0;

    // Asks the application to end once control is back in the event loop;
    // the caller's handler runs on.
    virtual void requestEnd() = 0;
};

// The process control in use: the real one unless a test installed another.
ProcessControl &TheProcessControl();

// Installs replacement (not owned); nullptr restores the real one.
void SetProcessControl(ProcessControl *replacement);

} // namespace navirko
