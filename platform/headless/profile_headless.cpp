#include "profile.h"

#include "test_hooks.h"

namespace fw {

namespace {

// Opening a path creates every missing level, as the registry calls do.
std::string OpenPath(const KeyPath& path)
{
    std::string key;
    for (const std::string& part : path) {
        key += key.empty() ? part : "\\" + part;
        headless::State().profileKeys.insert(key);
    }
    return key;
}

const headless::ProfileValue* Lookup(const KeyPath& path, const std::string& name)
{
    headless::State().profileLog.push_back("read " + name);
    auto& values = headless::State().profile[OpenPath(path)];
    auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

}  // namespace

std::optional<int> ProfileReadInt(const KeyPath& path, const std::string& name)
{
    const headless::ProfileValue* v = Lookup(path, name);
    if (!v || v->isString)
        return std::nullopt;
    return v->number;
}

std::optional<std::string> ProfileReadString(const KeyPath& path, const std::string& name)
{
    const headless::ProfileValue* v = Lookup(path, name);
    if (!v || !v->isString)
        return std::nullopt;
    return v->text;
}

bool ProfileWriteInt(const KeyPath& path, const std::string& name, int value)
{
    headless::ProfileValue v;
    v.number = value;
    headless::State().profile[OpenPath(path)][name] = v;
    headless::State().profileLog.push_back("write " + name);
    return true;
}

bool ProfileWriteString(const KeyPath& path, const std::string& name, const std::string& value)
{
    headless::ProfileValue v;
    v.isString = true;
    v.text = value;
    headless::State().profile[OpenPath(path)][name] = v;
    headless::State().profileLog.push_back("write " + name);
    return true;
}

}  // namespace fw
