// Preloaded into the game by the network tests: every name lookup waits for
// ever, as one does with a DNS server that never answers.
#include <netdb.h>
#include <unistd.h>

extern "C" int getaddrinfo(const char*, const char*, const addrinfo*, addrinfo**) {
  for (;;) pause();
}
