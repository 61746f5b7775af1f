#include "mv_os.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "common/mv_env.h"
#include "common/shown.h"

namespace mv::os {

bool openUrl(const std::string& utf8Url) {
  // The handler would read a leading "-" as one of its own options.
  if (utf8Url.empty() || utf8Url[0] == '-') return false;
  if (tracing()) {
    // Traced runs are tests and demos: they must never start a browser.
    traceLine("open-url " + utf8Url);
    return true;
  }

  // Everything the children need is made before fork: after it only
  // async-signal-safe calls are allowed.
  char program[] = "xdg-open";
  std::string url = utf8Url;
  char* argv[] = {program, url.data(), nullptr};

  // The pipe's write end closes on exec; a byte on it means exec failed.
  int status[2];
  if (::pipe2(status, O_CLOEXEC) != 0) return false;

  pid_t child = ::fork();
  if (child < 0) {
    ::close(status[0]);
    ::close(status[1]);
    return false;
  }
  if (child == 0) {
    // Fork twice so the handler is adopted by init and never left a zombie;
    // the middle child exits at once and is reaped below.
    ::close(status[0]);
    pid_t handler = ::fork();
    if (handler == 0) {
      ::setsid();
      int devnull = ::open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        ::dup2(devnull, STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        if (devnull > STDERR_FILENO) ::close(devnull);
      }
      ::execvp(program, argv);
      char failed = 1;
      (void)!::write(status[1], &failed, 1);
      ::_exit(127);
    }
    if (handler < 0) {
      char failed = 1;
      (void)!::write(status[1], &failed, 1);
    }
    ::_exit(0);
  }

  ::close(status[1]);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  char failed = 0;
  ssize_t n;
  do {
    n = ::read(status[0], &failed, 1);
  } while (n < 0 && errno == EINTR);
  ::close(status[0]);
  return n == 0;
}

}  // namespace mv::os
