#pragma once
// While alive, an end of the program that a service asks for is recorded
// as the command's failure instead of ending the process.
#include "foundation/process_control.h"

namespace navirko {

class EndRecorder : public ProcessControl {
public:
    EndRecorder() { SetProcessControl(this); }
    ~EndRecorder() override { SetProcessControl(nullptr); }
    EndRecorder(const EndRecorder &) = delete;
    EndRecorder &operator=(const EndRecorder &) = delete;

    void endNow(int exitCode) override { code = exitCode == 0 ? 1 : exitCode; }
    void requestEnd() override { code = 1; }

    int code = 0;
};

} // namespace navirko
