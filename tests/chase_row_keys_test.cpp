// The chase's row keys: every entry found under its hash until it goes stale, stale entries
// gone after a rebuild, and a redraw of the key that gives every confirmed entry its hash under
// the new key. Rows stand for themselves here: row r's key is r / 2 (two rows share each key),
// and a row listed as stale has moved on to another key.
#include "core/chase_row_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace dekompviz {

namespace {

// The rows filed under the hash of row r's key, in the order forEach meets them.
std::vector<std::uint32_t> filedUnder(RowKeys& keys, std::uint64_t h) {
  std::vector<std::uint32_t> rows;
  keys.forEach(h, [&](std::uint32_t row, std::uint32_t) {
    rows.push_back(row);
    return RowKeys::Next::kGo;
  });
  return rows;
}

struct Rows {
  std::set<std::uint32_t> stale;
  TableKey shared;  // under this key every row hashes alike (a crafted input's best case)
  std::uint64_t hash(std::uint32_t row, const TableKey& key) const {
    return key == shared ? 7 : keyedMix(row / 2, key);
  }
  // What the chase's tableau answers: the row's hash under `to` while it still has the key it
  // was filed under.
  auto rehash() {
    return [this](std::uint32_t row, std::uint32_t, std::uint64_t h, const TableKey& from,
                  const TableKey& to) {
      if (stale.count(row) != 0 || hash(row, from) != h) return std::optional<std::uint64_t>();
      return std::optional<std::uint64_t>(hash(row, to));
    };
  }
};

TEST(RowKeys, RebuildKeepsOnlyConfirmedEntries) {
  RowKeys keys;
  Rows rows;
  // Growing past three quarters rebuilds the table several times over 3000 entries; the rows
  // that went stale before a rebuild are gone after it.
  for (std::uint32_t r = 0; r < 3000; ++r) {
    keys.insert(rows.hash(r, keys.key()), r, 0, rows.rehash());
    if (r % 3 == 0) rows.stale.insert(r);
  }
  std::set<std::uint32_t> stale_found;  // filed after the last rebuild, for the caller to erase
  for (std::uint32_t r = 0; r < 3000; r += 2) {
    SCOPED_TRACE(r);
    std::vector<std::uint32_t> want;
    for (const std::uint32_t s : {r, r + 1}) {
      if (rows.stale.count(s) == 0) want.push_back(s);
    }
    std::vector<std::uint32_t> got;
    for (const std::uint32_t s : filedUnder(keys, rows.hash(r, keys.key()))) {
      if (rows.stale.count(s) != 0) {
        stale_found.insert(s);
      } else {
        got.push_back(s);
      }
    }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(want, got);
  }
  // A rebuild drops every entry stale by then: the stale entries left are the latest ones.
  ASSERT_LT(stale_found.size(), rows.stale.size());
  const std::uint32_t first_left = stale_found.empty() ? UINT32_MAX : *stale_found.begin();
  for (const std::uint32_t s : rows.stale) {
    if (stale_found.count(s) == 0) {
      EXPECT_LT(s, first_left) << s;
    }
  }
}

TEST(RowKeys, RedrawRehashesEveryConfirmedEntry) {
  RowKeys keys;
  Rows rows;
  rows.shared = keys.key();
  // Every row shares one hash under the first key, so the run from its home grows with every
  // entry until a placement lands past the bound and the key is redrawn.
  std::uint32_t r = 0;
  while (keys.key() == rows.shared) {
    ASSERT_LT(r, 5000u) << "no redraw";
    keys.insert(rows.hash(r, keys.key()), r, 0, rows.rehash());
    ++r;
  }
  for (std::uint32_t s = 0; s < r; s += 2) {
    SCOPED_TRACE(s);
    std::vector<std::uint32_t> got = filedUnder(keys, rows.hash(s, keys.key()));
    std::sort(got.begin(), got.end());
    const std::vector<std::uint32_t> want =
        s + 1 < r ? std::vector<std::uint32_t>{s, s + 1} : std::vector<std::uint32_t>{s};
    EXPECT_EQ(want, got);
  }
}

TEST(RowKeys, EraseDropsOneEntryAndStopEndsTheWalk) {
  RowKeys keys;
  Rows rows;
  for (std::uint32_t r = 0; r < 4; ++r) keys.insert(rows.hash(r, keys.key()), r, 0, rows.rehash());
  const std::uint64_t h = rows.hash(0, keys.key());
  keys.forEach(h, [](std::uint32_t row, std::uint32_t) {
    return row == 0 ? RowKeys::Next::kErase : RowKeys::Next::kGo;
  });
  EXPECT_EQ(std::vector<std::uint32_t>{1}, filedUnder(keys, h));
  int visits = 0;
  keys.insert(h, 0, 0, rows.rehash());
  keys.forEach(h, [&](std::uint32_t, std::uint32_t) {
    ++visits;
    return RowKeys::Next::kStop;
  });
  EXPECT_EQ(1, visits);
}

}  // namespace

}  // namespace dekompviz
