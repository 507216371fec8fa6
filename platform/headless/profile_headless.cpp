/*
 * Keeps settings in the shared desktop state, under keys made of the path parts joined by
 * backslashes. Reads go through Lookup and writes through Store; both resolve the key with
 * OpenPath and add a line to profileLog even when access is refused. A value is either a number or
 * a string, and reading it as the other kind gives nothing.
 */
#include "profile.h"

#include "test_hooks.h"

namespace fw {

namespace {

// Opening a path for reading only needs every level to be there; opening it for writing creates
// every missing level, and fails on a key the user may only read.
std::optional<std::string> OpenPath(const KeyPath& path, KeyAccess access)
{
    headless::Desktop& d = headless::State();
    std::string key;
    for (const std::string& part : path) {
        // The parts Software and A are checked as "Software" and then "Software\A", so a refusal
        // at a parent stops everything below it.
        key += key.empty() ? part : "\\" + part;
        if (access == KeyAccess::kReadOnly ? !d.profileKeys.count(key) : d.readOnlyKeys.count(key))
            return std::nullopt;
        // A read adds nothing here, as its key is already present. A write creates the level, and
        // levels created before a refused one stay.
        d.profileKeys.insert(key);
    }
    return key;
}

const headless::ProfileValue* Lookup(const KeyPath& path, const std::string& name,
                                     KeyAccess access)
{
    headless::State().profileLog.push_back("read " + name);
    std::optional<std::string> key = OpenPath(path, access);
    if (!key)
        return nullptr;
    auto& values = headless::State().profile[*key];
    auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

bool Store(const KeyPath& path, const std::string& name, const headless::ProfileValue& value,
           std::string& error)
{
    std::optional<std::string> key = OpenPath(path, KeyAccess::kReadWrite);
    headless::State().profileLog.push_back("write " + name);
    if (!key) {
        error = "Access is denied.";
        return false;
    }
    // The whole value is replaced, its kind included, so a string written over a number can no
    // longer be read as a number.
    headless::State().profile[*key][name] = value;
    return true;
}

}  // namespace

std::optional<int> ProfileReadInt(const KeyPath& path, const std::string& name, KeyAccess access)
{
    const headless::ProfileValue* v = Lookup(path, name, access);
    if (!v || v->isString)
        return std::nullopt;
    return v->number;
}

std::optional<std::string> ProfileReadString(const KeyPath& path, const std::string& name,
                                             KeyAccess access)
{
    const headless::ProfileValue* v = Lookup(path, name, access);
    if (!v || !v->isString)
        return std::nullopt;
    return v->text;
}

bool ProfileWriteInt(const KeyPath& path, const std::string& name, int value, std::string& error)
{
    headless::ProfileValue v;
    v.number = value;
    return Store(path, name, v, error);
}

bool ProfileWriteString(const KeyPath& path, const std::string& name, const std::string& value,
                        std::string& error)
{
    headless::ProfileValue v;
    v.isString = true;
    v.text = value;
    return Store(path, name, v, error);
}

}  // namespace fw
