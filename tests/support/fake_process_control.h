#pragma once
// Process control for tests: records end requests instead of ending the test
// process; installed for the lifetime of the object.
#include "foundation/process_control.h"

#include <vector>

namespace navirko {

class FakeProcessControl : public ProcessControl {
public:
    FakeProcessControl() { SetProcessControl(this); }
    ~FakeProcessControl() override { SetProcessControl(nullptr); }
    FakeProcessControl(const FakeProcessControl &) = delete;
    FakeProcessControl &operator=(const FakeProcessControl &) = delete;

    void endNow(int exitCode) override { endNowCodes.push_back(exitCode); }
    void requestEnd() override { ++endRequests; }

    std::vector<int> endNowCodes;
    int endRequests = 0;
};

} // namespace navirko
