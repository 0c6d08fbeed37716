#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vostrel::dbf {

/// Record numbers by the hashes of their keys. It holds no keys, so it takes about 16 bytes a record,
/// and whoever asks checks the records that it names. Adding and removing take constant time, however many share a key.
class KeyIndex {
public:
    /// With room for that many records; it grows as needed.
    explicit KeyIndex(int records);

    /// The record must not be in the index.
    void add(int record, std::string_view key);
    /// Does nothing for a record that is not in it.
    void remove(int record);

    /// In ascending order: all the records with that key, and rarely another.
    std::vector<int> candidates(std::string_view key) const;

private:
    static constexpr int none = 0;
    static constexpr int absent = -1;

    /// A record's place in the list of its bucket.
    struct Link {
        std::uint32_t hash = 0;
        int next = none;
        int previous = absent;
    };

    Link& linkOf(int record) { return links_[static_cast<std::size_t>(record)]; }
    std::size_t bucketOf(std::uint32_t hash) const { return hash & (buckets_.size() - 1); }
    void link(int record);
    void grow(std::size_t size);

    std::vector<Link> links_;  // by record number; that of `none` is written to and never read
    std::vector<int> buckets_;
};

}  // namespace vostrel::dbf
