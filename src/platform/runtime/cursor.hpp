#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/runtime/fields.hpp"
#include "platform/runtime/file_locks.hpp"

namespace vostrel {

/// A new value for the field at an index of a layout, already `fitted` to it.
struct Change {
    std::size_t field;
    Value value;
};

/// Writes through a storage that are kept together: all of them once `keep` is called, none when this ends before.
class WriteGroup {
public:
    WriteGroup() = default;
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;
    virtual ~WriteGroup() = default;

    virtual void keep() = 0;
};

/// How long a write waits for a record that another workstation holds, before it raises an error.
constexpr std::chrono::seconds writePatience{30};

/// What a storage puts in a work area: a sequence of records, and a position in it.
///
/// It starts on its first record. A read shows every write that this process has made, through any
/// cursor; what other processes wrote shows at the latest when the record is locked or gone to.
class Cursor {
public:
    Cursor() = default;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    virtual ~Cursor() = default;

    virtual std::string_view tableName() const = 0;
    virtual const Layout& layout() const = 0;

    virtual void goTop() = 0;
    /// Goes to the next record; at the end it stays there.
    virtual void skip() = 0;
    /// Goes to any record of the table, or to the end when there is no such record.
    virtual void goTo(int recordNumber) = 0;
    virtual bool atEnd() const = 0;
    /// Undefined at the end.
    virtual int recordNumber() const = 0;
    /// The highest record number of an opened table; the number of rows that a query found.
    virtual int lastRecord() = 0;

    // None of the next four is called at the end.

    /// A text is padded to the field's width, a number carries its decimals, and SQL's NULL is NIL.
    virtual Value read(std::size_t field) = 0;
    /// Writes all the changes or none, under the record's lock.
    virtual void write(std::span<const Change> changes) = 0;
    /// Deletes the record. The cursor stays on it, and its fields stay readable.
    virtual void erase() = 0;
    virtual Lock lock(std::chrono::milliseconds patience) = 0;

    /// Adds a record, blank but for the changes, whole or not at all. Goes to it and answers its lock.
    virtual Lock append(std::span<const Change> changes) = 0;

    /// Undoes the groups of writes that processes which died left in this storage, before a group takes its locks and
    /// again once it holds them. Answers whether it undid any; raises an error that says what is left when one cannot
    /// be undone whole.
    virtual bool undoAbandonedGroups() { return false; }

    /// Groups the writes that this process makes from now on through any table of the same storage, this one's
    /// included. A group that a process left when it died is undone before another begins, at the latest. Null where
    /// the storage keeps each write as it is made.
    virtual std::unique_ptr<WriteGroup> groupWrites() { return nullptr; }

    /// The year that an appended record gets from a table that shows that year alone; none for any other.
    virtual std::optional<int> yearOfAppended() const { return std::nullopt; }
};

}  // namespace vostrel
