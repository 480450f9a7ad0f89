/*
 * Splits a text at its percent signs into a linked list of segments and replaces named references
 * by relinking only the segments around each one. A segment holds no characters itself: it chains
 * pieces that point into the strings of texts_, so those strings must outlive the pieces. A round
 * in replaceAll takes its occurrences from the hash index, hands them one by one to replaceAt, and
 * picks up the new occurrences that replaceAt leaves in pending_; compact may renumber the ids in
 * between. replaceAt also files new segments for later rounds and keeps length, sign count and
 * fingerprint in step.
 */
#include "segmented_text.h"

#include <algorithm>
#include <cstring>

namespace kv {
namespace {

// Dead segments that may pile up before compact() gathers the living ones: more than the rounds of
// any text of the greatest length leave behind unless values keep bringing signs back.
constexpr std::size_t kCompactAbove = std::size_t{1} << 16;

// SplitMix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t Mixed(std::uint64_t x) {
    // Each step can be undone, so two different inputs never give the same output.
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

} // namespace

// "a%b%c" becomes the segments a, b and c with two signs, and only b is inner. An empty text still
// gives one empty segment.
SegmentedText::SegmentedText(std::string_view text, std::size_t longest) : longest_(longest), length_(text.size()) {
    // The pieces point into this stored copy, not into the caller's text.
    const std::string_view source(texts_.emplace_back(text));
    const auto signs = static_cast<std::size_t>(std::count(source.begin(), source.end(), '%'));
    segments_.reserve(2 * signs + 1);
    pieces_.reserve(2 * signs + 1);
    list_.reserve(2 * signs + 1);
    index_.reserve(signs);
    for (std::size_t start = 0;;) {
        const std::size_t sign = source.find('%', start);
        const std::string_view part = source.substr(start, sign == std::string_view::npos ? sign : sign - start);
        Segment& segment = segments_.emplace_back();
        appendPiece(segment, part);
        segment.length = part.size();
        segment.hash = TextHash::Of(part);
        // takeOccurrences and joined() build the key by the same formula; if one changes alone,
        // lookups miss their segments.
        segment.key = Mixed(segment.hash.value ^ Mixed(segment.length));
        list_.pushBack(segments_.size() - 1);
        if (sign == std::string_view::npos)
            break;
        ++signs_;
        start = sign + 1;
    }
    // Filing waits for the complete list: a segment just pushed is still the last one, and inner()
    // would take it for the tail.
    for (Id id = list_.first(); id != kNone; id = list_.next(id))
        if (inner(id))
            index(id);
}

std::uint64_t SegmentedText::fingerprint() {
    if (!fingerprint_)
        fingerprint_ = pairsFrom(kNone, kNone);
    return *fingerprint_;
}

std::string SegmentedText::firstName() const {
    // The first segment is the head, before any sign, so the first name is the second segment.
    const Segment& segment = segments_[list_.next(list_.first())];
    std::string name;
    name.reserve(segment.length);
    for (Id piece = segment.firstPiece; piece != kNone; piece = pieces_[piece].next)
        name.append(pieces_[piece].data, pieces_[piece].size);
    return name;
}

std::string SegmentedText::text() const {
    std::string out;
    out.reserve(length_);
    for (Id id = list_.first(); id != kNone; id = list_.next(id)) {
        if (id != list_.first())
            out += '%';
        for (Id piece = segments_[id].firstPiece; piece != kNone; piece = pieces_[piece].next)
            out.append(pieces_[piece].data, pieces_[piece].size);
    }
    return out;
}

SegmentedText::Outcome SegmentedText::replaceAll(std::string_view name, std::string valueText,
                                                 std::size_t& replacementsLeft) {
    const TextHash nameHash = TextHash::Of(name);
    std::vector<Id> occurrences = takeOccurrences(name, nameHash);
    if (occurrences.empty())
        return Outcome::Ended;
    // The value is stored before it is split, because the parts, and later the pieces of the text,
    // are views into it.
    Value value{texts_.emplace_back(std::move(valueText)), {}};
    for (std::size_t start = 0;;) {
        const std::size_t sign = value.text.find('%', start);
        const std::string_view part = value.text.substr(start, sign == std::string_view::npos ? sign : sign - start);
        // "x%%y" gives the parts x, an empty one and y; a value without a sign gives one part, and
        // so does an empty value.
        value.parts.push_back({part, TextHash::Of(part)});
        if (sign == std::string_view::npos)
            break;
        start = sign + 1;
    }
    // The value %N% splits into an empty part, N and an empty part.
    if (value.parts.size() == 3 && value.parts[0].text.empty() && value.parts[2].text.empty() &&
        value.parts[1].text == name)
        return Outcome::Endless;
    pending_.clear();
    // Taken from the back, like pending_: the leftmost last.
    std::reverse(occurrences.begin(), occurrences.end());
    while (!occurrences.empty()) {
        pending_.push_back(occurrences.back());
        occurrences.pop_back();
        while (!pending_.empty()) {
            const Id next = pending_.back();
            pending_.pop_back();
            // An earlier replacement may have used this occurrence up as a neighbour. In "%A%A%"
            // both inner segments equal A, but replacing the first consumes its right sign and
            // merges the second into a new segment.
            if (!segments_[next].inText)
                continue;
            // Tested only once a living occurrence is at hand, so a round that needs exactly the
            // allowed number still returns Ended.
            if (replacementsLeft == 0)
                return Outcome::Spent;
            --replacementsLeft;
            if (!replaceAt(next, value, name, nameHash))
                return Outcome::TooLong;
            // With 9 signs there are 10 living segments, and compacting waits until more than
            // 65536 + 40 are stored. The part that grows with the signs keeps a large text from
            // being gathered again and again.
            if (segments_.size() > kCompactAbove + 4 * (signs_ + 1))
                compact(value.text, occurrences);
        }
    }
    return Outcome::Ended;
}

// Rebuilds the segments that are in the text, each of one piece of one new buffer, so that a
// round of millions of replacements keeps no more than the text holds; the round's occurrences
// still to come and pending_ move over to the new ids.
void SegmentedText::compact(std::string_view value, std::vector<Id>& occurrences) {
    std::string gathered;
    gathered.reserve(length_);
    // Old id to new id; kNone stays for segments that are no longer in the text.
    std::vector<Id> renamed(segments_.size(), kNone);
    std::vector<Segment> segments;
    std::vector<std::size_t> starts;
    for (Id id = list_.first(); id != kNone; id = list_.next(id)) {
        renamed[id] = segments.size();
        starts.push_back(gathered.size());
        for (Id piece = segments_[id].firstPiece; piece != kNone; piece = pieces_[piece].next)
            gathered.append(pieces_[piece].data, pieces_[piece].size);
        Segment& segment = segments.emplace_back(segments_[id]);
        // The copied links name old pieces and old index entries, both about to be cleared. Hash,
        // length and key depend on the characters alone and stay valid.
        segment.firstPiece = segment.lastPiece = segment.nextAlike = kNone;
    }
    // Popped at either end, so that the value of the round stays where it is.
    while (texts_.front().data() != value.data())
        texts_.pop_front();
    while (texts_.back().data() != value.data())
        texts_.pop_back();
    // Views are taken from the stored string only, since moving a short string can change the
    // address of its characters.
    const std::string& stored = texts_.emplace_back(std::move(gathered));

    pieces_.clear();
    index_.clear();
    list_ = OrderedList();
    segments_.clear();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        appendPiece(segments[i], std::string_view(stored).substr(starts[i], segments[i].length));
        segments_.push_back(segments[i]);
        // The segments were collected in text order, so the position i is both the new id and the
        // place in the list.
        list_.pushBack(i);
    }
    for (Id id = list_.first(); id != kNone; id = list_.next(id))
        if (inner(id))
            index(id);
    for (std::vector<Id>* ids : {&occurrences, &pending_})
        std::erase_if(*ids, [&](Id& id) { return (id = renamed[id]) == kNone; });
}

bool SegmentedText::replaceAt(Id at, const Value& value, std::string_view name, const TextHash& nameHash) {
    const Id left = list_.prev(at);
    const Id right = list_.next(at);
    // The reference goes with its two signs: in a text of 10, replacing %ab% by "xyz" gives 10 - 2
    // - 2 + 3 = 9. The test comes before any change, so a refusal leaves the text whole.
    const std::size_t length = length_ - segments_[at].length - 2 + value.text.size();
    if (length > longest_)
        return false;
    const Id before = list_.prev(left);
    const Id after = list_.next(right);
    // Only the pairs between these outer neighbours change. Their old terms are subtracted here
    // and the new ones added after relinking; unsigned arithmetic wraps, so the result equals a
    // full recount.
    if (fingerprint_)
        *fingerprint_ -= pairsFrom(before, after);

    const std::vector<Part>& parts = value.parts;
    if (parts.size() == 1) {
        list_.takePlace(left, joined(left, parts.front(), right));
        list_.erase(right);
    } else {
        const Id head = joined(left, parts.front(), kNone);
        list_.takePlace(left, head);
        list_.takePlace(right, joined(kNone, parts.back(), right));
        Id previous = head;
        for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
            const Id fresh = joined(kNone, parts[i], kNone);
            list_.insertAfter(previous, fresh);
            previous = fresh;
        }
    }
    list_.erase(at);
    // Their pieces now belong to the new segments, so they must not be read again. Index lists and
    // pending occurrences may still name them, and this flag makes those skip them.
    for (const Id gone : {left, at, right})
        segments_[gone].inText = false;
    // Two signs go and one fewer than the number of parts come in. Adding first keeps the unsigned
    // value from passing below zero.
    signs_ = signs_ + parts.size() - 3;
    length_ = length;
    if (fingerprint_)
        *fingerprint_ += pairsFrom(before, after);

    // Right to left, so that the leftmost new occurrence is taken first.
    for (Id id = after == kNone ? list_.last() : list_.prev(after); id != before; id = list_.prev(id)) {
        if (!inner(id))
            continue;
        index(id);
        if (holds(id, name, nameHash))
            pending_.push_back(id);
    }
    return true;
}

// Pieces are relinked, not copied, so the cost does not depend on the length of the neighbours.
// The chain of a side is extended in place, which leaves the old segment unfit for reading.
SegmentedText::Id SegmentedText::joined(Id left, const Part& middle, Id right) {
    Segment segment;
    const auto take = [&](Id side) {
        if (side == kNone)
            return;
        // This reference holds because segments_ grows only after both sides are taken.
        const Segment& taken = segments_[side];
        if (taken.firstPiece != kNone) {
            (segment.lastPiece == kNone ? segment.firstPiece : pieces_[segment.lastPiece].next) = taken.firstPiece;
            segment.lastPiece = taken.lastPiece;
        }
        segment.length += taken.length;
        segment.hash = segment.hash.then(taken.hash);
    };
    take(left);
    appendPiece(segment, middle.text);
    segment.length += middle.text.size();
    segment.hash = segment.hash.then(middle.hash);
    take(right);
    segment.key = Mixed(segment.hash.value ^ Mixed(segment.length));
    segments_.push_back(segment);
    return segments_.size() - 1;
}

void SegmentedText::appendPiece(Segment& segment, std::string_view text) {
    // An empty segment therefore has no pieces, and firstPiece is kNone.
    if (text.empty())
        return;
    pieces_.push_back({text.data(), text.size(), kNone});
    const Id piece = pieces_.size() - 1;
    (segment.lastPiece == kNone ? segment.firstPiece : pieces_[segment.lastPiece].next) = piece;
    segment.lastPiece = piece;
}

// Hash and length rule out nearly all others cheaply; the comparison of characters decides. The
// pieces add up to the segment's length, so equal lengths keep every step inside `text`.
bool SegmentedText::holds(Id id, std::string_view text, const TextHash& hash) const {
    const Segment& segment = segments_[id];
    if (segment.length != text.size() || !(segment.hash == hash))
        return false;
    for (Id piece = segment.firstPiece; piece != kNone; piece = pieces_[piece].next) {
        if (std::memcmp(pieces_[piece].data, text.data(), pieces_[piece].size) != 0)
            return false;
        text.remove_prefix(pieces_[piece].size);
    }
    return true;
}

void SegmentedText::index(Id id) {
    Segment& segment = segments_[id];
    // A new key starts with an empty list, so the first segment filed there ends with kNone.
    Id& latest = index_.try_emplace(segment.key, kNone).first->second;
    segment.nextAlike = latest;
    latest = id;
}

std::vector<SegmentedText::Id> SegmentedText::takeOccurrences(std::string_view name, const TextHash& hash) {
    std::vector<Id> occurrences;
    const auto found = index_.find(Mixed(hash.value ^ Mixed(name.size())));
    if (found == index_.end())
        return occurrences;
    // What is left under the key: segments that differ from `name` but share its hash.
    Id kept = kNone;
    for (Id id = found->second; id != kNone;) {
        // Read before the segment is relinked into the kept list, which overwrites nextAlike.
        const Id next = segments_[id].nextAlike;
        if (segments_[id].inText) {
            if (holds(id, name, hash)) {
                occurrences.push_back(id);
            } else {
                segments_[id].nextAlike = kept;
                kept = id;
            }
        }
        id = next;
    }
    // Occurrences and dead segments leave the index here. The entry may stay with an empty list,
    // to which index() can add again.
    found->second = kept;
    // The index lists the latest filed first, and ids follow the order of making, so only the
    // labels give the order in the text.
    std::sort(occurrences.begin(), occurrences.end(), [this](Id a, Id b) { return list_.label(a) < list_.label(b); });
    return occurrences;
}

// The sum over the neighbouring pairs from `before` to `after`, where kNone stands for the edges
// of the text: one term for each pair, so that the sum follows a local change.
std::uint64_t SegmentedText::pairsFrom(Id before, Id after) const {
    std::uint64_t sum = 0;
    for (Id id = before;;) {
        const Id next = id == kNone ? list_.first() : list_.next(id);
        const std::uint64_t leftKey = id == kNone ? 0 : segments_[id].key;
        const std::uint64_t rightKey = next == kNone ? 0 : segments_[next].key;
        // Multiplying one side only makes the order count: the pairs (a, b) and (b, a) give
        // different terms. The keys come from content, not ids, so renumbering leaves the sum
        // alone.
        sum += Mixed(leftKey * 0x9E3779B97F4A7C15u + rightKey);
        // Tested after the term is added, so a walk from kNone to kNone covers the whole text: for
        // one segment, the pair of the left edge with it and of it with the right edge.
        if (next == after)
            return sum;
        id = next;
    }
}

} // namespace kv
