#include "platform/posix/stop_signals.hpp"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace tb {
namespace {

volatile std::sig_atomic_t caught = 0;

void note(int signal) { caught = signal; }

}  // namespace

void catch_stop_signals() {
  struct sigaction action {};
  action.sa_handler = note;
  sigemptyset(&action.sa_mask);
  // Restarted calls: a save's write or sync is never cut short by the signal.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int stop_signal() { return caught; }

}  // namespace tb
