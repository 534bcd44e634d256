// Reads the fields of one JSON record. Most fields of a look or a set may be left out, so a misspelt one
// must not pass unnoticed: RejectOthers fails on any that nobody asked for.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/json_enum.h"

namespace lumbrel {

class RecordFields {
public:
    explicit RecordFields(const Json& record) : record_(record) {}

    const Json& Get(std::string_view name) { return record_[known_.emplace_back(name)]; }
    const Json* Find(std::string_view name) { return record_.Find(known_.emplace_back(name)); }

    template <class T>
    void Required(std::string_view name, T& value) {
        value = Get(name).As<T>();
    }

    // Without the field, the value stays as it is.
    template <class T>
    void Optional(std::string_view name, T& value) {
        if (const Json* const field = Find(name)) value = field->As<T>();
    }
    template <class T>
    void Optional(std::string_view name, std::optional<T>& value) {
        if (const Json* const field = Find(name)) value = field->As<T>();
    }

    void RejectOthers() const {
        for (const auto& [name, value] : record_.members()) {
            if (std::ranges::find(known_, name) == known_.end()) value.Fail("unknown field");
        }
    }

private:
    const Json& record_;
    std::vector<std::string_view> known_;
};

}  // namespace lumbrel
