/*
 * Keeps a hash table whose collision lists run through one array indexed by record number. A
 * bucket holds the first record of its list, and links in both directions let a record be taken
 * out without a search. The stored hashes are enough to rebuild the buckets when the array grows.
 */
#include "platform/storage/dbf/key_index.hpp"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace vostrel::dbf {
namespace {

std::uint32_t hashOf(std::string_view key) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(key));
}

}  // namespace

KeyIndex::KeyIndex(int records) {
    // One more than the records, because they count from 1 and place 0 belongs to `none`.
    grow(static_cast<std::size_t>(records) + 1);
}

void KeyIndex::add(int record, std::string_view key) {
    // Grows with a quarter to spare: record 100 makes room for 126 links.
    if (const auto number = static_cast<std::size_t>(record); number >= links_.size())
        grow(number + number / 4 + 1);
    linkOf(record).hash = hashOf(key);
    link(record);
}

void KeyIndex::remove(int record) {
    if (record >= std::ssize(links_) || linkOf(record).previous == absent)
        return;
    // Resetting the link marks the record as absent, so removing it again does nothing.
    const Link removed = std::exchange(linkOf(record), {});
    (removed.previous == none ? buckets_[bucketOf(removed.hash)] : linkOf(removed.previous).next) = removed.next;
    linkOf(removed.next).previous = removed.previous;
}

std::vector<int> KeyIndex::candidates(std::string_view key) const {
    const std::uint32_t hash = hashOf(key);
    std::vector<int> records;
    for (int record = buckets_[bucketOf(hash)]; record != none;) {
        const Link& entry = links_[static_cast<std::size_t>(record)];
        if (entry.hash == hash)
            records.push_back(record);
        record = entry.next;
    }
    std::ranges::sort(records);
    return records;
}

void KeyIndex::link(int record) {
    Link& entry = linkOf(record);
    entry.previous = none;
    entry.next = std::exchange(buckets_[bucketOf(entry.hash)], record);
    linkOf(entry.next).previous = record;
}

void KeyIndex::grow(std::size_t size) {
    links_.reserve(size);
    links_.resize(size);
    // bucketOf() masks the hash, which needs a power of two.
    buckets_.assign(std::bit_ceil(size), none);
    for (int record = 1; record < std::ssize(links_); ++record)
        if (linkOf(record).previous != absent)
            link(record);
}

}  // namespace vostrel::dbf
