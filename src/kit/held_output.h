// held_output: a program's standard output held back until its run is complete, so that a run
// that ends in an error (memory above all: printing a large answer allocates too) leaves
// nothing on standard output, as the manual promises. How it is held depends on what standard
// output is:
//   - a regular file: written as it comes, and cut back to where it started when the run fails
//     (no copy, whatever the size: the largest answers go to files); held as below instead when
//     standard error goes to the same file, whose lines the cut would take too;
//   - anything else (a pipe, a terminal): the first 64 KiB in a buffer made before the memory
//     budget holds, the rest in an unnamed temporary file under $TMPDIR (else /tmp), copied out
//     at the end. A temporary file that cannot be made or grown ends the holding: what is held
//     goes out, and the rest follows as it comes;
//   - a character device that is not a terminal (/dev/null): written as it comes, since nobody
//     reads half of it.
// Nothing here allocates on the heap. Cost: one extra write and read of the answer through the
// temporary file, for a pipe and answers over 64 KiB.
// Tested end to end by tests/explain_e2e_test.cpp and tests/course_e2e_test.cpp.
#ifndef DEKOMPVIZ_KIT_HELD_OUTPUT_H_
#define DEKOMPVIZ_KIT_HELD_OUTPUT_H_

#include <sys/types.h>

#include <array>
#include <ostream>
#include <streambuf>

namespace dekompviz {

class HeldOutput {
 public:
  HeldOutput();
  HeldOutput(const HeldOutput&) = delete;
  HeldOutput& operator=(const HeldOutput&) = delete;
  // Without commit(), nothing of what was written stays on standard output (see above for the
  // one exception).
  ~HeldOutput();

  std::ostream& stream() { return stream_; }

  // Sends everything to standard output; returns whether all of it got out.
  bool commit();

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer();
    bool commit();
    void discard();

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    enum class Mode { kFile, kDirect, kHeld };
    bool drain();
    bool spill(const char* from, size_t n);
    bool release();

    std::array<char, size_t{64} << 10> bytes_;
    Mode mode_ = Mode::kHeld;
    off_t start_ = 0;    // kFile: where standard output stood at the start
    off_t written_ = 0;  // kFile: what this run wrote there since
    int spill_fd_ = -1;
    bool failed_ = false;
    bool done_ = false;
  };

  Buffer buffer_;
  std::ostream stream_;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_KIT_HELD_OUTPUT_H_
