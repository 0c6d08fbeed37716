/*
 * Gives the host its `IniFile` class and ties the parsed text to the path it came from: `load`
 * sets both and `save` writes the bytes back there, so a `load` must come first.
 */
#include "platform/tekra/ini_file.hpp"

#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("IniFile", [](ClassBuilder& c) {
        c.constructor<IniFile>();
        c.chained("load", &IniFile::load);
        c.method("get", &IniFile::get);
        c.chained("delete", &IniFile::remove);
        c.chained("save", &IniFile::save);
    });
});

}  // namespace

void IniFile::load(std::string_view path) {
    text_ = IniText(readFile(path).value_or(""));
    // Set even when there was no file, so `save` then has a path to write to.
    path_ = path;
}

void IniFile::save() const {
    if (path_.empty())
        throw RuntimeError("IniFile:save: no file has been loaded");
    replaceFile(path_, text_.bytes());
}

}  // namespace vostrel
