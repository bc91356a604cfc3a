// dekompviz_io_floor: the part of dekompviz's job that no implementation can skip, done with the
// simplest fast code: read the input, echo its lines into the report, intern every name once,
// and print the listing from the ids, exactly as dekompviz prints it. No analysis: the verdict
// line says so. bench/run.py runs it on every row beside the tool, so tool/io-floor is what the
// analysis and the tool's own bookkeeping cost on top of the bytes.
// Usage: dekompviz_io_floor INPUT REPORT
//
// Cost: linear in the input. Names are interned in an open-addressing table with a hash keyed
// by a per-run key, so names crafted to collide under a fixed hash do not cluster here; the
// distinct names are sorted once (n log n in the number of distinct names), and each side is
// sorted by those ranks. Checked against the tool's own listing on every row of bench/run.py.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr size_t kBlock = 1 << 20;
constexpr char kNoAnalysis[] = "(io-floor: no analysis)";

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), std::min(bytes.size(), kBlock));
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool readAll(const char* path, std::string& into) {
  const int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  for (;;) {
    const size_t at = into.size();
    into.resize(at + kBlock);
    const ssize_t n = read(fd, into.data() + at, kBlock);
    if (n < 0) return close(fd), false;
    into.resize(at + static_cast<size_t>(n));
    if (n == 0) break;
  }
  close(fd);
  return true;
}

class NameTable {
 public:
  explicit NameTable(uint64_t key) : key_(key), slots_(1024, kEmpty) {}

  uint32_t intern(std::string_view name) {
    if ((names_.size() + 1) * 2 > slots_.size()) grow();
    const uint64_t h = hash(name);
    for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == kEmpty) {
        slots_[i] = static_cast<uint32_t>(names_.size());
        names_.push_back(name);
        return slots_[i];
      }
      if (names_[slots_[i]] == name) return slots_[i];
    }
  }
  const std::vector<std::string_view>& names() const { return names_; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  // FNV-1a started from the key, then the 64-bit finaliser of MurmurHash3 so that the low
  // bits, which pick the slot, depend on every input bit.
  uint64_t hash(std::string_view s) const {
    uint64_t h = 0xcbf29ce484222325ULL ^ key_;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
  }

  void grow() {
    std::vector<uint32_t> old(slots_.size() * 2, kEmpty);
    old.swap(slots_);
    for (uint32_t id = 0; id < names_.size(); ++id) {
      size_t i = hash(names_[id]) & (slots_.size() - 1);
      while (slots_[i] != kEmpty) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = id;
    }
  }

  uint64_t key_;
  std::vector<uint32_t> slots_;
  std::vector<std::string_view> names_;  // views into the input buffer
};

std::string_view trim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The names of list, comma-separated, as ids appended to pool; returns the list's end offset.
uint32_t readList(std::string_view list, NameTable& table, std::vector<uint32_t>& pool) {
  for (;;) {
    const size_t comma = list.find(',');
    const std::string_view name = trim(list.substr(0, comma));
    if (!name.empty()) pool.push_back(table.intern(name));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return static_cast<uint32_t>(pool.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dekompviz_io_floor INPUT REPORT\n");
    return 2;
  }
  std::string input;
  if (!readAll(argv[1], input)) {
    std::perror(argv[1]);
    return 1;
  }
  const int report = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (report < 0) {
    std::perror(argv[2]);
    return 1;
  }

  NameTable table(std::random_device{}());
  std::vector<uint32_t> pool;
  std::vector<uint32_t> components{0};  // component i: pool[components[i] .. components[i+1])
  // Dependency d, in file order: left pool[sides[3d] .. sides[3d+1]), right up to sides[3d+2].
  std::vector<uint32_t> sides;
  std::string echo;
  bool components_coming = true;
  // Every '\n' ends a line and the text after the last one is one more line, empty when the
  // input ends with a line feed; a CR before a '\n' belongs to the line end.
  for (size_t at = 0;;) {
    const size_t lf = input.find('\n', at);
    const bool last = lf == std::string::npos;
    std::string_view line(input.data() + at, (last ? input.size() : lf) - at);
    if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    echo.append(line).push_back('\n');
    if (echo.size() >= kBlock) {
      if (!writeAll(report, echo)) return 1;
      echo.clear();
    }
    if (trim(line).empty()) {
      components_coming = false;
    } else if (components_coming) {
      components.push_back(readList(line, table, pool));
    } else {
      const size_t arrow = line.find('>');
      sides.push_back(static_cast<uint32_t>(pool.size()));
      sides.push_back(readList(line.substr(0, line.find('-')), table, pool));
      sides.push_back(
          readList(arrow == std::string_view::npos ? line : line.substr(arrow + 1), table, pool));
    }
    if (last) break;
    at = lf + 1;
  }

  // Unsigned byte order of the distinct names, once.
  const std::vector<std::string_view>& names = table.names();
  std::vector<uint32_t> order(names.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return names[a] < names[b];  // string_view compares as unsigned char
  });
  std::vector<uint32_t> rank(names.size());
  for (uint32_t r = 0; r < order.size(); ++r) rank[order[r]] = r;

  std::string out = "Vagasok:\n";
  std::vector<uint32_t> ranks;
  const auto list = [&](uint32_t from, uint32_t to) {
    ranks.clear();
    for (uint32_t i = from; i < to; ++i) ranks.push_back(rank[pool[i]]);
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    for (const uint32_t r : ranks) out.append(names[order[r]]).push_back(',');
  };
  const auto flush = [&] {
    if (out.size() < kBlock) return true;
    const bool ok = writeAll(STDOUT_FILENO, out);
    out.clear();
    return ok;
  };
  for (size_t i = 0; i + 1 < components.size(); ++i) {
    list(components[i], components[i + 1]);
    out.push_back('\n');
    if (!flush()) return 1;
  }
  out += "\nfuggosegek:\n";
  for (size_t d = sides.size() / 3; d-- > 0;) {  // newest first
    list(sides[3 * d], sides[3 * d + 1]);
    out += " -> ";
    list(sides[3 * d + 1], sides[3 * d + 2]);
    out.push_back('\n');
    if (!flush()) return 1;
  }
  out.append(kNoAnalysis).append("\nNormal EXIT\n");
  echo.append("\n").append(kNoAnalysis);
  const bool ok = writeAll(STDOUT_FILENO, out) && writeAll(report, echo) && close(report) == 0;
  return ok ? 0 : 1;
}
