#pragma once

#include <sys/resource.h>

#include <csignal>

// Makes the disk look full to this process: any write past `bytes` in a file fails (with
// EFBIG) as it would on a full disk. The file size limit binds root as well.
class DiskFull {
 public:
  explicit DiskFull(rlim_t bytes = 0) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskFull() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};
