// compact_input: the input file as the tool holds it from the first read on. Every name is
// interned to an id while its line is parsed, and every list (a component, a side of a
// dependency) is a run of ids in one pool, so a file costs its distinct names once plus four
// bytes per name of a list, with a few allocations in all instead of a node per name. The
// listing is printed from the ids (listing.h) and the analysis compiles the ids (compiled.h):
// no name is hashed twice.
//
// CompactReader takes the file in blocks of any size and echoes every line into the report as
// read_input does (input_reader.h states the format; read_input itself runs on this reader, so
// the two cannot disagree). Lines are cut where a block holds them; only a line that spans
// blocks is copied.
// Cost: linear in the file; a name costs one lookup in the name table (name_table.h).
// Tested by tests/compact_input_test.cpp and, through the tool, the end-to-end tests.
#ifndef DEKOMPVIZ_CORE_COMPACT_INPUT_H_
#define DEKOMPVIZ_CORE_COMPACT_INPUT_H_

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/id_lists.h"
#include "core/name_table.h"
#include "core/round_stamps.h"
#include "core/types.h"

namespace dekompviz {

struct CompactInput {
  NameTable nevek{NameTable::Storage::kCopy};  // every name of the file, ids in file order
  // In file order: component lines, and the two sides of dependency lines. A list holds each of
  // its names once, in the order in which the line first names them.
  IdLists vagasok;
  IdLists bal;
  IdLists jobb;
};

// Writes bytes somewhere; returns false when they did not all get there.
using ByteWriter = std::function<bool(std::string_view bytes)>;

// What a line of the file is: the first blank line ends the components.
enum class LineKind : std::uint8_t { kComponent, kBlank, kDependency };

// Told about every line as the reader takes it: its number (from 1), its text without the line
// end (the first line without a byte order mark), and its kind. The text is a view that lives
// only for the call. This is how a front door numbers the lines and looks at their raw text.
using LineObserver = std::function<void(size_t number, std::string_view text, LineKind kind)>;

class CompactReader {
 public:
  // into receives the file's lists; echo receives the report's echo in blocks of about
  // kEchoBlock bytes (a longer line in one piece; the lines that lie whole in a long block fed
  // as the block's own bytes, without a copy), or nothing when it is empty; observe, when
  // set, is told about every line. All must outlive the reader.
  CompactReader(CompactInput& into, ByteWriter echo, LineObserver observe = {});

  static constexpr size_t kEchoBlock = size_t{1} << 20;

  // The next bytes of the file. Returns false when the echo could not be written; the reader
  // must not be used after that.
  bool feed(std::string_view block);
  // The end of the file: the text after the last line feed is the last line (empty when the
  // file ends with one), and the echo is written out. Returns false as feed does.
  bool finish();
  // The whole file at once, where nothing was fed before: the same as feed(bytes) then
  // finish(), except that the last line too is parsed where it lies instead of being copied,
  // so a name table that views names (NameTable::Storage::kView) may view every name in bytes.
  bool feedWhole(std::string_view bytes);
  // Writes out the echo of the lines complete so far: what a reader that stops on a read error
  // leaves in the report. Returns false as feed does.
  bool flushEcho();

 private:
  // in_block: text lies in the block being fed, followed there by its line end.
  bool line(std::string_view text, bool last, bool in_block);
  void list(IdLists& lists, std::string_view text);
  // verbatim: the echo of text is the block's bytes from text to the line feed after it.
  bool echoLine(std::string_view text, bool verbatim);
  // Ends the run of the block's own bytes: written out, or copied into echo_.
  bool endRun();

  CompactInput& into_;
  ByteWriter write_;
  LineObserver observe_;
  size_t lines_ = 0;
  std::string echo_;      // echo copied out of the blocks: lines that spanned two, or lost a CR
  std::string_view run_;  // echo that follows echo_, still in the block being fed
  std::string carry_;     // the part of a line that the blocks so far have held
  bool first_ = true;
  bool vagasok_jonnek_ = true;
  RoundStamps in_list_;  // names already in the list being read
};

// Puts every list of in in ascending order of names, the order of the sets of types.h, so that
// whatever runs on the lists meets the names as it would on the sets (the derivation an
// explanation names for a dependency depends on that order). Cost: linear in the bytes of the
// distinct names to rank them (name_order.h), then an integer sort of each list.
void sortListsByName(CompactInput& in);

// The names of one list of in, as a set.
AttributumSetT toSet(const CompactInput& in, std::span<const AttrId> ids);

// The sets that a compact input stands for: the decomposition and the newest-first list,
// exactly as read_input builds them.
void toSets(const CompactInput& in, VagasokT& vagasok, FuggosegSetT& fuggosegek);

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_COMPACT_INPUT_H_
