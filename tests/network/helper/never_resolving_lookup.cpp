// Preloaded into the game by the network tests: every name lookup waits for
// ever, as one does with a DNS server that never answers. It says so first,
// so a test knows the lookup it waits on is this one.
#include <netdb.h>
#include <unistd.h>

#include <cstring>

extern "C" int getaddrinfo(const char* name, const char*, const addrinfo*, addrinfo**) {
  const char said[] = "never-resolving lookup of ";
  (void)!write(STDERR_FILENO, said, sizeof said - 1);
  if (name) (void)!write(STDERR_FILENO, name, std::strlen(name));
  (void)!write(STDERR_FILENO, "\n", 1);
  for (;;) pause();
}
