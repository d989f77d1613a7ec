/*
 * Runs a mosquitto process for one test. The constructor tries up to five times to find a port,
 * write a configuration, fork and wait for the log to say that the broker runs. The log file is
 * the channel back: the child's output goes there, and logs() polls it until a text appears or the
 * process ends.
 */
#include "zelvan/rooms/broker.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

int freePort() {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at 0, so the kernel picks a free one, and getsockname tells which.
  const bool bound = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
  close(probe);
  if (!bound) throw std::runtime_error("No port is free");
  return ntohs(address.sin_port);
}

}  // namespace

Broker::Broker(Access access) {
  // Another test may take the port between our finding it and the broker's binding it.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (start(access)) return;
    kill();
  }
  throw std::runtime_error("mosquitto does not start; scripts/setup --test installs it\n" + log());
}

bool Broker::start(Access access) {
  port_ = freePort();
  const std::string configuration = directory_.path() / "broker.conf";
  // Started by root it would change its user, and with that forget to die with us.
  std::ofstream(configuration) << "listener " << port_ << " 127.0.0.1\n"
                               << "allow_anonymous " << (access == Access::anyone ? "true" : "false")
                               << "\nuser root\nset_tcp_nodelay true\nlog_type all\nlog_timestamp false\n";
  // Truncating drops the log of a failed attempt, whose text could otherwise pass for this one's.
  const int output =
      open((directory_.path() / "log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const pid_t parent = getpid();

  process_ = fork();
  if (process_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (const char* program : {"/usr/sbin/mosquitto", "mosquitto"}) {
      // A parent that died before the prctl sends no signal any more. The child then has another
      // parent, and must not start a broker that nobody would end.
      if (getppid() == parent) execlp(program, program, "-c", configuration.c_str(), nullptr);
    }
    _exit(EXIT_FAILURE);
  }
  close(output);
  return process_ > 0 && logs(" running");
}

bool Broker::running() const {
  siginfo_t ended{};
  // WNOWAIT leaves an ended child to be reaped by kill(). With WNOHANG the call also succeeds
  // while the child still runs, and si_pid then stays 0.
  return process_ > 0 && waitid(P_PID, process_, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         ended.si_pid == 0;
}

void Broker::freeze() const {
  ::kill(process_, SIGSTOP);
  // Returns once the process has really stopped, so no answer can slip out after freeze().
  waitpid(process_, nullptr, WUNTRACED);
}

void Broker::kill() {
  if (process_ <= 0) return;
  ::kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  // Makes a second call, such as the destructor's, do nothing instead of signalling a process
  // number that may be in use again.
  process_ = 0;
}

std::string Broker::log() const {
  std::ostringstream text;
  text << std::ifstream(directory_.path() / "log").rdbuf();
  return text.str();
}

bool Broker::logs(const std::string& text) const {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (log().find(text) == std::string::npos) {
    if (!running() || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace test
