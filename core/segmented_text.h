#pragma once
// A text held as the segments between its percent signs, in which a reference %NAME% is replaced
// everywhere exactly as ReplaceAll does it, at a cost that follows what changes, not the length
// of the text: the rounds of an expansion each touch the few segments they change.
//
// Why this gives the very text of the plain steps. Write the text as S0 % S1 % ... % Sk, where no
// segment holds a percent sign; S0 is the head, Sk the tail, the others are inner segments. A
// name holds no percent sign, so the two signs of an occurrence of %N% are neighbours in the text:
// the occurrences are exactly the inner segments equal to N, and the leftmost one is the first of
// them. Replacing the one at Si by a value v0 % v1 % ... % vt turns Si-1, Si, Si+1 into
// Si-1 v0, v1, ..., vt Si+1 (into the one segment Si-1 v0 Si+1 when the value has no sign) and
// leaves every other segment as it was. So no segment left of the new ones has become an
// occurrence, those right of them are the occurrences that were there before, and the leftmost
// occurrence is now the first of the new segments that equals N, or else the next old one. Hence
// a round takes the inner segments equal to N from an index by hash, which files every inner
// segment as it is made, sorts them by their labels in text order, and after each replacement
// looks at the new segments only, leftmost first, before the next old one: all new segments lie
// left of the old occurrences still to come. When no occurrence is left, the plain steps stop too.
//
// Why a round that ends does end here, and which do not. Each replacement changes the number of
// signs by t - 2 and the length by the value's length less the reference's.
// - t = 0 or 1: the signs get fewer, so the round ends.
// - Some v1 ... vt-1 equals N: the round never ends, since the last replacement would leave such
//   an occurrence behind. The value is then longer than the reference, and the text grows until it
//   would pass the greatest length, or it is the reference itself and the text stays the same.
// - Otherwise, t >= 3: the signs grow, so the text passes the greatest length or the round ends.
//   t = 2 and the text grows: the same. t = 2 and it shrinks: the round ends. t = 2 and the length
//   stays: the signs stay too, so each segment keeps its place; a replaced segment hands |v0|
//   characters to its left neighbour and |v2| to its right one, and a segment loses characters
//   only when it is replaced. A segment replaced for ever would thus feed a neighbour for ever,
//   which would have to be replaced for ever too, and so on to the head or the tail, which are
//   never replaced and would grow without end in a text of fixed length. When v0 and v2 are both
//   empty, a replaced segment becomes v1, which is not N, and nothing changes it again.
//
// Cost: a replacement makes t + 1 segments, links them and files them, and compares a new segment
// with N only where hash and length agree; a round builds its name and value and sorts its
// occurrences. Nothing reads the whole text but text(), the first fingerprint() and compact(),
// which keeps memory to what the text holds and runs only after many replacements. A round whose
// value keeps the length, like x%%x for %xx%, can take as many replacements as the square of the
// text's length, and so do the plain steps: each costs the same here, a fraction of a microsecond.

#include "ordered_list.h"
#include "text_hash.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

class SegmentedText {
public:
    // A replacement that would make the text longer than `longest` is not made.
    SegmentedText(std::string_view text, std::size_t longest);
    SegmentedText(const SegmentedText&) = delete;
    SegmentedText& operator=(const SegmentedText&) = delete;

    std::size_t signs() const { return signs_; }
    std::size_t length() const { return length_; }
    // The text between the first two percent signs; there must be two.
    std::string firstName() const;

    enum class Outcome {
        Ended,
        // The next replacement would have made the text longer than `longest`.
        TooLong,
        // The value is the reference itself: the steps would replace it by itself for ever.
        Endless,
        // The next replacement would have been one more than `replacementsLeft` allowed.
        Spent,
    };
    // Replaces the reference to `name` by `value`, searching again from the beginning after each
    // replacement, and takes one from `replacementsLeft` for each. On TooLong, Endless and Spent
    // the text stands as the steps left it then, and only text() is of use any more.
    Outcome replaceAll(std::string_view name, std::string value, std::size_t& replacementsLeft);

    std::string text() const;
    // Equal texts have equal fingerprints; different ones by a small chance only. The first call
    // reads the whole text; from then on each replacement keeps it up to date.
    std::uint64_t fingerprint();

private:
    using Id = OrderedList::Id;
    static constexpr Id kNone = OrderedList::kNone;

    struct Piece {
        const char* data;
        std::size_t size;
        Id next;
    };
    struct Segment {
        Id firstPiece = kNone;
        Id lastPiece = kNone;
        std::size_t length = 0;
        TextHash hash;
        // Of the hash and the length: where the index files the segment.
        std::uint64_t key = 0;
        // The next segment of the index under the same key.
        Id nextAlike = kNone;
        bool inText = true;
    };
    // A text without a percent sign, in one of `texts_`.
    struct Part {
        std::string_view text;
        TextHash hash;
    };
    struct Value {
        std::string_view text;
        // The parts between its signs: one more than it has signs.
        std::vector<Part> parts;
    };

    // A new segment of `left` (kNone for nothing), `middle` and `right`, which give up their pieces.
    Id joined(Id left, const Part& middle, Id right);
    void appendPiece(Segment& segment, std::string_view text);
    bool inner(Id id) const { return list_.prev(id) != kNone && list_.next(id) != kNone; }
    bool holds(Id id, std::string_view text, const TextHash& hash) const;
    void index(Id id);
    std::vector<Id> takeOccurrences(std::string_view name, const TextHash& hash);
    void compact(std::string_view value, std::vector<Id>& occurrences);
    bool replaceAt(Id at, const Value& value, std::string_view name, const TextHash& nameHash);
    std::uint64_t pairsFrom(Id before, Id after) const;

    // What the pieces point into: the text given, the values of the rounds, and what compact()
    // gathered. A deque keeps each where it is as others come and go at its ends.
    std::deque<std::string> texts_;
    std::vector<Piece> pieces_;
    std::vector<Segment> segments_;
    OrderedList list_;
    // Inner segments by the hash and length of their text, each list led by its latest entry.
    std::unordered_map<std::uint64_t, Id> index_;
    // Occurrences that replacements of the current round made, the leftmost last.
    std::vector<Id> pending_;
    std::size_t longest_;
    std::size_t signs_ = 0;
    std::size_t length_ = 0;
    std::optional<std::uint64_t> fingerprint_;
};

} // namespace kv
