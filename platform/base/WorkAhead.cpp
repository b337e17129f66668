/*
 * Adds up the thread time spent ahead in a frame, through `spend` or the life of a `Spending`, and
 * compares it with the frame's share.
 */
#include "base/WorkAhead.h"

#include <ctime>

namespace kestal::workAhead {
namespace {

double spent = 0;
int spendingsOpen = 0;

}  // namespace

void startFrame() { spent = 0; }

void spend(double seconds) { spent += seconds; }

double secondsSpent() { return spent; }

bool isOver() { return spent >= secondsPerFrame; }

Spending::Spending() {
    // Only the outermost notes its start, and only the last to close spends the time.
    if (spendingsOpen++ == 0) started = threadSeconds();
}

Spending::~Spending() {
    if (--spendingsOpen == 0) spend(threadSeconds() - started);
}

double threadSeconds() {
    std::timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace kestal::workAhead
