// The keyed hashes of bytes: fastHash reads every byte of a name and no byte past it (the names
// sit in buffers of their exact size, so a sanitizer build sees an over-read), the key changes
// every value, and the low bits that pick a slot spread evenly; a table turns to SipHash-1-3
// after its fast keys.
#include "core/hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/keyed_table.h"

namespace dekompviz {

namespace {

constexpr std::uint64_t kK0 = 0x0123456789ABCDEFull;
constexpr std::uint64_t kK1 = 0xFEDCBA9876543210ull;

// n bytes in a heap block of exactly n bytes.
struct Exact {
  explicit Exact(const std::string& s) : bytes(new char[s.size()]), size(s.size()) {
    std::copy(s.begin(), s.end(), bytes.get());
  }
  std::string_view view() const { return {bytes.get(), size}; }
  std::unique_ptr<char[]> bytes;
  size_t size;
};

std::uint64_t fast(const std::string& s, std::uint64_t k0 = kK0, std::uint64_t k1 = kK1) {
  return fastHash(k0, k1, Exact(s).view());
}

// Each length from 0 to 80 reads its bytes in another way (three bytes, four overlapping
// halves, 16-byte blocks and an overlapping tail): changing any one byte, or the length, must
// change the value.
TEST(FastHash, EveryByteAndTheLengthCount) {
  for (size_t n = 0; n <= 80; ++n) {
    SCOPED_TRACE(n);
    std::string s;
    for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
    const std::uint64_t h = fast(s);
    EXPECT_NE(h, fast(s + '\0')) << "a longer name";
    for (size_t i = 0; i < n; ++i) {
      for (const unsigned char flip : {0x01, 0x80, 0xFF}) {
        std::string t = s;
        t[i] = static_cast<char>(static_cast<unsigned char>(t[i]) ^ flip);
        EXPECT_NE(h, fast(t)) << "byte " << i << " xor " << int{flip};
      }
    }
  }
}

TEST(FastHash, EachKeyWordChangesTheValue) {
  for (const std::string s : {"", "A", "customer_id", "a name of more than sixteen bytes"}) {
    SCOPED_TRACE(s);
    EXPECT_NE(fast(s), fast(s, kK0 + 1, kK1));
    EXPECT_NE(fast(s), fast(s, kK0, kK1 + 1));
  }
}

// The table takes a slot from the low bits: 2^16 names like the file's, into 256 slots, must
// come out near 256 a slot, under a few keys. A hash whose low bits miss part of its input
// fails this by far.
TEST(FastHash, LowBitsSpreadNamesEvenly) {
  const struct {
    const char* name;
    std::string (*make)(int);
  } kCases[] = {
      {"numbered", [](int i) { return "A" + std::to_string(i); }},
      {"long common prefix",
       [](int i) { return std::string(40, 'x') + std::to_string(i) + std::string(20, 'y'); }},
      {"words", [](int i) { return "customer_" + std::to_string(i * 7919) + "_code"; }},
  };
  for (const auto& c : kCases) {
    for (std::uint64_t k = 1; k <= 3; ++k) {
      SCOPED_TRACE(std::string(c.name) + ", key " + std::to_string(k));
      std::vector<int> slots(256);
      std::set<std::uint64_t> values;
      for (int i = 0; i < 65536; ++i) {
        const std::uint64_t h = fast(c.make(i), kK0 * k, kK1 + k);
        ++slots[h & 255];
        values.insert(h);
      }
      EXPECT_EQ(65536u, values.size()) << "no two names share a value";
      for (size_t b = 0; b < slots.size(); ++b) {
        // 256 expected, standard deviation 16: 6 of them either way.
        EXPECT_GT(slots[b], 160) << "slot " << b;
        EXPECT_LT(slots[b], 352) << "slot " << b;
      }
    }
  }
}

// Under the first kFastKeys keys a table hashes with fastHash, then with SipHash-1-3.
TEST(KeyedTableHash, TurnsToSipHashAfterTheFastKeys) {
  for (std::uint32_t redraws = 0; redraws <= kFastKeys + 1; ++redraws) {
    SCOPED_TRACE(redraws);
    const TableKey key{kK0, kK1, redraws};
    const std::string_view name = "customer_id";
    EXPECT_EQ(redraws < kFastKeys ? fastHash(kK0, kK1, name) : sipHash13(kK0, kK1, name),
              keyedTableHash(key, name));
  }
}

}  // namespace

}  // namespace dekompviz
