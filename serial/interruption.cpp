#include "serial/interruption.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

Interruption::Interruption() {
  int ends[2] = {-1, -1};
  if (pipe(ends) != 0) throw std::runtime_error("cannot make the interruption's pipe");
  read_end_.reset(ends[0]);
  write_end_.reset(ends[1]);
  for (const int fd : ends) {
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
}

void Interruption::Raise() {
  if (raised_.exchange(true, std::memory_order_acq_rel)) return;
  // The byte is never read: the pipe stays readable for every later poll.
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(write_end_.get(), &byte, 1);
}
