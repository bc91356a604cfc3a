// dekompviz_io_floor: the part of dekompviz's job that no implementation can skip, done as fast
// as this program knows how, sharing no choice with the tool: read the input, echo its lines
// into the report, intern every name once, and print the listing from the ids, exactly as
// dekompviz prints it. No analysis: the verdict line says so. bench/run.py runs it on every row
// beside the tool (and checks its listing and report against the tool's), so tool/io-floor is
// what the analysis and the tool's own ways of reading, hashing and sorting cost on top of the
// bytes.
// Usage: dekompviz_io_floor INPUT REPORT
//
// How: the file is mapped (read into a buffer where it cannot be), with at least kPad readable
// bytes past its end, so that the scans and copies below may read whole words and vectors
// without a check. One pass over the bytes marks, 64 at a time, where the four bytes that cut
// lines sit ('\n', ',', '-', '>'); a line is cut from those marks alone. Names stay views into
// the mapping; each is hashed with XXH3 under a key drawn per run (the key only keeps the
// collide family of bench/gen.py from clustering here; nothing bounds probes) into an open
// addressing table at most half full whose slots carry 32 bits of the hash, so a probe rarely
// reads a name it does not want. The distinct names are ranked by an MSD radix sort; each list
// is then sorted by rank (insertion sort when short, LSD radix when long) and printed from a
// table of names by rank. Without a CR before a line feed the echo is the file itself, written
// from the mapping in one call.
// Cost: linear in the input, plus, per list, n log n only for lists of 24 to 256 names.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

constexpr size_t kPad = 64;                 // readable bytes past the end of the input
constexpr size_t kBlock = size_t{1} << 20;  // output leaves in blocks of about this size
constexpr char kNoAnalysis[] = "(io-floor: no analysis)";

bool writeAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// The input's bytes followed by at least kPad readable bytes.
struct Input {
  const char* data = nullptr;
  size_t size = 0;
};

// Maps a regular file: the pages after the file come from an anonymous mapping laid first, so
// the bytes past the end read as zero. Anything else (a pipe, an empty file) is read.
bool load(int fd, Input& in) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;
  if (S_ISREG(st.st_mode) && st.st_size > 0) {
    const auto size = static_cast<size_t>(st.st_size);
    void* area = mmap(nullptr, size + kPad, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) return false;
    if (mmap(area, size, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) == MAP_FAILED) {
      return false;
    }
    in = {static_cast<const char*>(area), size};
    return true;
  }
  size_t cap = 1 << 16;
  size_t size = 0;
  char* buf = static_cast<char*>(std::malloc(cap + kPad));
  for (;;) {
    if (buf == nullptr) return false;
    const ssize_t n = read(fd, buf + size, cap - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    size += static_cast<size_t>(n);
    if (size == cap) buf = static_cast<char*>(std::realloc(buf, (cap *= 2) + kPad));
  }
  std::memset(buf + size, 0, kPad);
  in = {buf, size};
  return true;
}

// The positions of '\n', ',', '-' and '>' in the input, in order, found 64 bytes at a time.
class Marks {
 public:
  explicit Marks(const Input& in) : in_(in), bits_(chunk(0)) {}

  // The next marked position, or the input's size when none is left.
  size_t next() {
    while (bits_ == 0) {
      at_ += 64;
      if (at_ >= in_.size) return in_.size;
      bits_ = chunk(at_);
    }
    const size_t pos = at_ + static_cast<size_t>(std::countr_zero(bits_));
    bits_ &= bits_ - 1;
    return pos;
  }

 private:
  // The marks of the 64 bytes from at; none past the end (the padding is zeros, but a file that
  // is read rather than mapped could hold anything there).
  uint64_t chunk(size_t at) const {
    const char* p = in_.data + at;
    uint64_t bits = 0;
#if defined(__SSE2__)
    // ',' is 0x2C and '-' 0x2D: one comparison of (byte | 1) with 0x2D finds both.
    const __m128i one = _mm_set1_epi8(1);
    const __m128i comma_dash = _mm_set1_epi8('-');
    const __m128i gt = _mm_set1_epi8('>');
    const __m128i lf = _mm_set1_epi8('\n');
    for (size_t k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      const __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(v, one), comma_dash),
                                       _mm_or_si128(_mm_cmpeq_epi8(v, gt), _mm_cmpeq_epi8(v, lf)));
      bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hit))) << (16 * k);
    }
#else
    for (int k = 0; k < 64; ++k) {
      const char c = p[k];
      if (c == '\n' || c == ',' || c == '-' || c == '>') bits |= uint64_t{1} << k;
    }
#endif
    if (in_.size - at < 64) bits &= (uint64_t{1} << (in_.size - at)) - 1;
    return bits;
  }

  const Input& in_;
  size_t at_ = 0;
  uint64_t bits_;
};

struct Name {
  const char* p;
  uint32_t len;
};

// Whether a and b, both of length len and both followed by readable bytes, are equal.
inline bool sameBytes(const char* a, const char* b, uint32_t len) {
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t x;
    uint64_t y;
    if (len <= 8) {
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      const uint64_t keep = len == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * len)) - 1;
      return ((x ^ y) & keep) == 0;
    }
    if (len <= 16) {
      uint64_t u;
      uint64_t v;
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      std::memcpy(&u, a + len - 8, 8);
      std::memcpy(&v, b + len - 8, 8);
      return ((x ^ y) | (u ^ v)) == 0;
    }
  }
  return std::memcmp(a, b, len) == 0;
}

// Names to ids in order of first appearance. A slot is 0 (empty) or the high half of the hash
// over id + 1.
class Interner {
 public:
  explicit Interner(uint64_t key) : key_(key), slots_(1 << 12), mask_(slots_.size() - 1) {}

  uint32_t intern(const char* p, uint32_t len) {
    const uint64_t h = XXH3_64bits_withSeed(p, len, key_);
    const uint64_t tag = h & ~uint64_t{0xFFFFFFFF};
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      const uint64_t s = slots_[i];
      if (s == 0) {
        const auto id = static_cast<uint32_t>(names_.size());
        names_.push_back({p, len});
        slots_[i] = tag | (id + 1);
        if (2 * names_.size() > slots_.size()) grow();
        return id;
      }
      if ((s & ~uint64_t{0xFFFFFFFF}) == tag) {
        const Name& n = names_[static_cast<uint32_t>(s) - 1];
        if (n.len == len && sameBytes(n.p, p, len)) return static_cast<uint32_t>(s) - 1;
      }
    }
  }
  const std::vector<Name>& names() const { return names_; }

 private:
  // The slots keep half the hash only, so growing hashes each name again: about two hashes per
  // distinct name in all, against one per occurrence.
  void grow() {
    slots_.assign(slots_.size() * 2, 0);
    mask_ = slots_.size() - 1;
    for (uint32_t id = 0; id < names_.size(); ++id) {
      const uint64_t h = XXH3_64bits_withSeed(names_[id].p, names_[id].len, key_);
      size_t i = h & mask_;
      while (slots_[i] != 0) i = (i + 1) & mask_;
      slots_[i] = (h & ~uint64_t{0xFFFFFFFF}) | (id + 1);
    }
  }

  uint64_t key_;
  std::vector<uint64_t> slots_;
  size_t mask_;
  std::vector<Name> names_;
};

// The byte of name at depth + 1, or 0 past its end: the bucket of an MSD radix pass.
inline unsigned bucketOf(const Name& n, size_t depth) {
  return depth < n.len ? static_cast<unsigned char>(n.p[depth]) + 1u : 0u;
}

inline bool lessFrom(const Name& a, const Name& b, size_t depth) {
  return std::string_view(a.p + depth, a.len - depth) <
         std::string_view(b.p + depth, b.len - depth);
}

// Sorts ids by the unsigned bytes of their names, which are distinct. An MSD radix sort on one
// byte per pass, with an explicit stack (a long shared prefix must not mean a deep recursion);
// small buckets go to insertion sort from the depth where they split off.
void sortNames(const std::vector<Name>& names, std::vector<uint32_t>& ids) {
  struct Range {
    size_t from, to, depth;
  };
  std::vector<uint32_t> tmp(ids.size());
  std::vector<Range> stack{{0, ids.size(), 0}};
  size_t count[258];
  while (!stack.empty()) {
    const Range r = stack.back();
    stack.pop_back();
    uint32_t* v = ids.data() + r.from;
    const size_t n = r.to - r.from;
    if (n < 48) {
      for (size_t i = 1; i < n; ++i) {
        const uint32_t x = v[i];
        size_t j = i;
        for (; j > 0 && lessFrom(names[x], names[v[j - 1]], r.depth); --j) v[j] = v[j - 1];
        v[j] = x;
      }
      continue;
    }
    std::fill(std::begin(count), std::end(count), 0);
    for (size_t i = 0; i < n; ++i) ++count[bucketOf(names[v[i]], r.depth) + 1];
    for (size_t b = 1; b < 258; ++b) count[b] += count[b - 1];
    for (size_t i = 0; i < n; ++i) tmp[count[bucketOf(names[v[i]], r.depth)]++] = v[i];
    std::copy(tmp.begin(), tmp.begin() + static_cast<std::ptrdiff_t>(n), v);
    // count[b] is now the end of bucket b; bucket 0 (names that end here) holds one name.
    for (size_t b = 1, from = count[0]; b < 257; from = count[b++]) {
      if (count[b] - from > 1) stack.push_back({r.from + from, r.from + count[b], r.depth + 1});
    }
  }
}

// Sorts ranks ascending.
void sortRanks(uint32_t* v, size_t n, std::vector<uint32_t>& tmp) {
  if (n <= 24) {
    for (size_t i = 1; i < n; ++i) {
      const uint32_t x = v[i];
      size_t j = i;
      for (; j > 0 && x < v[j - 1]; --j) v[j] = v[j - 1];
      v[j] = x;
    }
  } else if (n <= 256) {
    std::sort(v, v + n);
  } else {
    // LSD radix, one byte per pass, as many passes as the largest rank has bytes.
    const uint32_t top = *std::max_element(v, v + n);
    tmp.resize(n);
    uint32_t* from = v;
    uint32_t* to = tmp.data();
    int shift = 0;
    for (; shift < 32 && (top >> shift) != 0; shift += 8) {
      size_t count[257] = {};
      for (size_t i = 0; i < n; ++i) ++count[((from[i] >> shift) & 0xFF) + 1];
      for (size_t b = 1; b < 257; ++b) count[b] += count[b - 1];
      for (size_t i = 0; i < n; ++i) to[count[(from[i] >> shift) & 0xFF]++] = from[i];
      std::swap(from, to);
    }
    if (from != v) std::copy(from, from + n, v);
  }
}

// Bytes leaving for fd a block at a time.
class Out {
 public:
  // The block is left uninitialised: zeroing it would touch every page of it on a small run.
  explicit Out(int fd) : fd_(fd), buf_(new char[kBlock + kPad]), at_(buf_.get()) {}

  void text(std::string_view s) { put(s.data(), s.size()); }
  void ch(char c) {
    if (room(1)) *at_++ = c;
  }
  // name and a comma. A name of at most 16 bytes is copied as 16, which the input's padding
  // and the buffer's allow.
  void name(const Name& n) {
    if (n.len <= 16 && room(17)) {
      std::memcpy(at_, n.p, 16);
      at_ += n.len;
      *at_++ = ',';
      return;
    }
    put(n.p, n.len);
    ch(',');
  }
  void put(const char* p, size_t n) {
    if (room(n)) {
      std::memcpy(at_, p, n);
      at_ += n;
    } else if (ok_ && !writeAll(fd_, p, n)) {
      ok_ = false;
    }
  }
  bool flush() {
    if (ok_ && !writeAll(fd_, buf_.get(), static_cast<size_t>(at_ - buf_.get()))) ok_ = false;
    at_ = buf_.get();
    return ok_;
  }

 private:
  // Whether n more bytes fit, after writing out what is there if need be; a piece longer than a
  // block never does.
  bool room(size_t n) {
    if (static_cast<size_t>(buf_.get() + kBlock - at_) >= n) return true;
    flush();
    return n <= kBlock;
  }

  int fd_;
  std::unique_ptr<char[]> buf_;
  char* at_;
  bool ok_ = true;
};

// The file read as lists of ids: lists[i] is pool[ends[i - 1] .. ends[i]); the components
// first, then left and right side of each dependency in file order.
struct Lists {
  std::vector<uint32_t> pool;
  std::vector<uint32_t> ends{0};
  size_t components = 0;
};

class Reader {
 public:
  Reader(const Input& in, Interner& names, Lists& into) : in_(in), names_(names), into_(into) {}

  // Reads every line; returns whether a CR stood before some line feed (the echo then differs
  // from the file).
  bool readAll() {
    Marks marks(in_);
    bool crlf = false;
    bool components = true;
    size_t begin = 0;
    std::vector<size_t> cuts;  // the marks of the line other than its line feed
    for (bool first = true;; first = false) {
      cuts.clear();
      size_t pos = marks.next();
      for (; pos < in_.size && in_.data[pos] != '\n'; pos = marks.next()) cuts.push_back(pos);
      const bool last = pos >= in_.size;
      size_t end = pos;
      if (!last && end > begin && in_.data[end - 1] == '\r') {
        --end;
        crlf = true;
      }
      size_t from = begin;
      if (first && std::string_view(in_.data, end).substr(0, 3) == "\xEF\xBB\xBF") from += 3;
      if (cuts.empty() && blank(from, end)) {
        components = false;
      } else if (components) {
        list(from, end, cuts.data(), cuts.data() + cuts.size());
        ++into_.components;
      } else {
        dependency(from, end, cuts);
      }
      if (last) return crlf;
      begin = pos + 1;
    }
  }

 private:
  bool blank(size_t from, size_t end) const {
    for (; from < end; ++from) {
      if (in_.data[from] != ' ') return false;
    }
    return true;
  }

  // The left side ends at the first '-' (or the line's end), the right side starts after the
  // first '>' (or is the whole line); the two may overlap.
  void dependency(size_t from, size_t end, const std::vector<size_t>& cuts) {
    const size_t* c = cuts.data();
    const size_t* c_end = c + cuts.size();
    const size_t* dash = c;
    while (dash != c_end && in_.data[*dash] != '-') ++dash;
    const size_t* gt = c;
    while (gt != c_end && in_.data[*gt] != '>') ++gt;
    list(from, dash == c_end ? end : *dash, c, dash);
    if (gt == c_end) {
      list(from, end, c, c_end);
    } else {
      list(*gt + 1, end, gt + 1, c_end);
    }
  }

  // The names of [from, end) between the commas among the marks [c, c_end).
  void list(size_t from, size_t end, const size_t* c, const size_t* c_end) {
    for (; c != c_end; ++c) {
      if (in_.data[*c] != ',') continue;
      piece(from, *c);
      from = *c + 1;
    }
    piece(from, end);
    into_.ends.push_back(static_cast<uint32_t>(into_.pool.size()));
  }

  void piece(size_t from, size_t end) {
    while (from < end && in_.data[from] == ' ') ++from;
    while (end > from && in_.data[end - 1] == ' ') --end;
    if (from == end) return;
    into_.pool.push_back(names_.intern(in_.data + from, static_cast<uint32_t>(end - from)));
  }

  const Input& in_;
  Interner& names_;
  Lists& into_;
};

// The report: every line with '\n' after it (a CR before a line feed dropped), an empty line
// and the verdict line.
bool writeReport(int fd, const Input& in, bool crlf) {
  if (!crlf) {
    if (!writeAll(fd, in.data, in.size)) return false;
  } else {
    Out echo(fd);
    size_t at = 0;
    for (const void* cr; (cr = std::memchr(in.data + at, '\r', in.size - at)) != nullptr;) {
      const auto i = static_cast<size_t>(static_cast<const char*>(cr) - in.data);
      const bool line_end = i + 1 < in.size && in.data[i + 1] == '\n';
      echo.put(in.data + at, (line_end ? i : i + 1) - at);
      at = i + 1;
    }
    echo.put(in.data + at, in.size - at);
    if (!echo.flush()) return false;
  }
  const std::string tail = std::string("\n\n") + kNoAnalysis;
  return writeAll(fd, tail.data(), tail.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dekompviz_io_floor INPUT REPORT\n");
    return 2;
  }
  const int input_fd = open(argv[1], O_RDONLY | O_CLOEXEC);
  Input in;
  if (input_fd < 0 || !load(input_fd, in)) {
    std::perror(argv[1]);
    return 1;
  }
  const int report = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (report < 0) {
    std::perror(argv[2]);
    return 1;
  }
  uint64_t key = 0;
  if (getrandom(&key, sizeof key, 0) != sizeof key) key = static_cast<uint64_t>(getpid());

  Interner interner(key);
  Lists lists;
  lists.pool.reserve(in.size / 8);
  const bool crlf = Reader(in, interner, lists).readAll();

  // Rank of every name in unsigned byte order, and the names by rank.
  const std::vector<Name>& names = interner.names();
  std::vector<uint32_t> by_rank(names.size());
  for (uint32_t i = 0; i < by_rank.size(); ++i) by_rank[i] = i;
  sortNames(names, by_rank);
  std::vector<uint32_t> rank(names.size());
  std::vector<Name> ranked(names.size());
  for (uint32_t r = 0; r < by_rank.size(); ++r) {
    rank[by_rank[r]] = r;
    ranked[r] = names[by_rank[r]];
  }

  Out out(STDOUT_FILENO);
  std::vector<uint32_t> tmp;
  // List i, each name once, in rank order; the pool's ids become ranks in place.
  const auto list = [&](size_t i) {
    uint32_t* v = lists.pool.data() + lists.ends[i];
    const size_t n = lists.ends[i + 1] - lists.ends[i];
    for (size_t k = 0; k < n; ++k) v[k] = rank[v[k]];
    sortRanks(v, n, tmp);
    for (size_t k = 0; k < n; ++k) {
      if (k == 0 || v[k] != v[k - 1]) out.name(ranked[v[k]]);
    }
  };
  out.text("Vagasok:\n");
  for (size_t i = 0; i < lists.components; ++i) {
    list(i);
    out.ch('\n');
  }
  out.text("\nfuggosegek:\n");
  for (size_t d = (lists.ends.size() - 1 - lists.components) / 2; d-- > 0;) {  // newest first
    list(lists.components + 2 * d);
    out.text(" -> ");
    list(lists.components + 2 * d + 1);
    out.ch('\n');
  }
  out.text(kNoAnalysis);
  out.text("\nNormal EXIT\n");
  const bool ok = out.flush() && writeReport(report, in, crlf) && close(report) == 0;
  return ok ? 0 : 1;
}
