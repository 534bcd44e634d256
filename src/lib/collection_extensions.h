// Short ways to say common things about maps and lists.
#pragma once

#include <iterator>
#include <utility>

#include "engine/math/random.h"

namespace lumbrel::inline QuilDev {

namespace Std {
template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}
}  // namespace Std

namespace DictionaryExtensions {
template <class Map, class Key>
typename Map::mapped_type GetOrDefault(const Map& dict, const Key& key, typename Map::mapped_type def = {}) {
    const auto found = dict.find(key);
    return found != dict.end() ? found->second : def;
}
}  // namespace DictionaryExtensions

namespace EnumerableExtensions {
// The sequence must not be empty.
template <class Sequence>
decltype(auto) RandomElement(const Sequence& sequence) {
    return *std::next(std::begin(sequence), Random::shared().Index(static_cast<int>(std::size(sequence))));
}
}  // namespace EnumerableExtensions

namespace ListExtensions {
template <class List>
void Resize(List& list, int size) {
    list.resize(size);
}
}  // namespace ListExtensions

}  // namespace lumbrel::inline QuilDev
