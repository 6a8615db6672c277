#pragma once

namespace tb {

// SIGTERM, SIGINT and SIGHUP ask the run to end rather than killing it: the
// frame under way finishes (its trace lines whole, its saves renamed into
// place), the app ends at that frame boundary and the process exits with
// 128 + the signal's number. A second signal of the same kind, sent while
// that end is still coming, ends the process at once as it would have.
void catch_stop_signals();
// The signal that asked the run to end, or 0.
int stop_signal();

}  // namespace tb
