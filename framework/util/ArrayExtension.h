#pragma once
// Generic helpers on lists (std::vector) and sequences (any range): random picks and shuffles, first and
// last elements, exclusive insertion, differences, sizing and filling. Containment and equality are the
// element type's ==, except ArrayEqual and ArrayContains, which compare engine objects by identity through
// engine::Ref, a destroyed object counting as absent. The random forms use the engine's shared generator
// (main thread) unless a generator is given. Stateless.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Random.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"

namespace framework {

class ArrayExtension {
  public:
    /// Returns an integer from min (included) to max (excluded).
    using RandomFactory = std::function<int(int min, int max)>;

    /// A uniformly random element; T{} for an empty list (the generator is then not called).
    template <class T>
    static T RandomObject(const std::vector<T>& list) {
        return RandomObject(list, &EngineRange);
    }
    /// The same with `randomFactory`, called once with (0, count).
    template <class T>
    static T RandomObject(const std::vector<T>& list, const RandomFactory& randomFactory) {
        if (list.empty()) return T{};
        return list.at(static_cast<size_t>(randomFactory(0, static_cast<int>(list.size()))));
    }
    /// `elementsCount` distinct positions of the sequence in random order (all of them when it has fewer);
    /// a count of 0 or less asks for one. An empty sequence gives an empty list.
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> RandomObjects(const R& sequence, int elementsCount);

    /// The first or last element; T{} for an empty list.
    template <class T>
    static T FirstObject(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <class T>
    static T LastObject(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    /// A copy one shorter without the element at `index`; an index outside the array gives a copy of it
    /// whole.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index);
    /// The elements of a not in b (a's order), then those of b not in a (b's order); repeats are kept.
    template <class T>
    static std::vector<T> Diff(const std::vector<T>& a, const std::vector<T>& b);

    /// Same counts, and every position whose element of `a` is live holds the same object in `b`; positions
    /// where `a` holds a destroyed or empty handle are skipped.
    template <class T>
    static bool ArrayEqual(const std::vector<engine::Ref<T>>& a, const std::vector<engine::Ref<T>>& b);
    /// A live `value` that some element names; false for an empty or destroyed `value`.
    template <class T>
    static bool ArrayContains(const std::vector<engine::Ref<T>>& array, const engine::Ref<T>& value);

    /// Keeps `array` when its length is `desiredLength` (with ensureAtLeast: at least that); otherwise
    /// replaces it with `desiredLength` default values (the old contents are not copied). Returns it.
    template <class T>
    static std::vector<T>& EnsureLength(std::vector<T>& array, int desiredLength, bool ensureAtLeast = false);

    /// Clears `list`, then appends `count` copies of `value` / `count` results of factory() /
    /// factory(i) for i = 0 .. count-1, in order. Returns `list`.
    template <class T>
    static std::vector<T>& InitWith(std::vector<T>& list, const std::type_identity_t<T>& value, int count);
    template <class T, class F>
    requires std::is_invocable_r_v<T, F&>
    static std::vector<T>& InitWith(std::vector<T>& list, F&& factory, int count);
    template <class T, class F>
    requires(std::is_invocable_r_v<T, F&, int> &&
             !std::is_invocable_v<F&>) static std::vector<T>& InitWith(std::vector<T>& list, F&& factory,
                                                                       int count);

    /// Sets every element to `value` / a new factory() / factory(i), i ascending. Returns `array`.
    template <class T>
    static std::vector<T>& FillWith(std::vector<T>& array, const std::type_identity_t<T>& value);
    template <class T, class F>
    requires std::is_invocable_r_v<T, F&>
    static std::vector<T>& FillWith(std::vector<T>& array, F&& factory);
    template <class T, class F>
    requires(std::is_invocable_r_v<T, F&, int> &&
             !std::is_invocable_v<F&>) static std::vector<T>& FillWith(std::vector<T>& array, F&& factory);
    /// A two-dimensional array as rows of equal length: element [r][c] for each column c ascending, within it
    /// each row r ascending; the factory forms are called in that order, the last with (r, c). Rows of
    /// different lengths throw lang::ArgumentException.
    template <class T>
    static std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& array,
                                                 const std::type_identity_t<T>& value);
    template <class T, class F>
    requires std::is_invocable_r_v<T, F&>
    static std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& array, F&& factory);
    template <class T, class F>
    requires(std::is_invocable_r_v<T, F&, int, int> && !std::is_invocable_v<F&>) static std::vector<
        std::vector<T>>& FillWith(std::vector<std::vector<T>>& array, F&& factory);

    /// Shuffles in place: for i = count down to 2, swaps element i-1 with element randomFactory(0, i).
    /// A list of fewer than two elements never calls the generator.
    template <class T>
    static void Shuffle(std::vector<T>& list, const RandomFactory& randomFactory = &EngineRange);

    /// Appends `element` unless the list holds it; true when appended.
    template <class T>
    static bool AddExclusive(std::vector<T>& list, const T& element);
    /// AddExclusive of each element, in order.
    template <class T>
    static void AddRangeExclusive(std::vector<T>& list, const std::vector<T>& elements);
    /// False when the list holds `element`; otherwise inserts it at `index` clamped into 0..count (the end
    /// appends) and returns true.
    template <class T>
    static bool InsertExclusive(std::vector<T>& list, int index, const T& element);

    /// Calls breakFunc on each element until it returns true; nothing when breakFunc is empty.
    template <std::ranges::input_range R>
    static void ForEach(const R& sequence,
                        const std::function<bool(const std::ranges::range_value_t<R>&)>& breakFunc);

  private:
    static int EngineRange(int min, int max) { return engine::Random::Range(min, max); }
    template <class T>
    static bool Contains(const std::vector<T>& list, const T& element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }
    template <class T>
    static size_t Columns(const std::vector<std::vector<T>>& array);
};

// ---------------------------------------------------------------------------------------------

template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ArrayExtension::RandomObjects(const R& sequence,
                                                                         int elementsCount) {
    using T = std::ranges::range_value_t<R>;
    std::vector<std::pair<lang::Guid, T>> keyed;
    for (const auto& element : sequence) keyed.emplace_back(lang::Guid::NewGuid(), element);
    const size_t n = keyed.size();
    const size_t k = elementsCount <= 0 ? 1 : std::min(n, static_cast<size_t>(elementsCount));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    out.reserve(std::min(k, n));
    for (size_t i = 0; i < k && i < n; ++i) out.push_back(std::move(keyed[i].second));
    return out;
}

template <class T>
std::vector<T> ArrayExtension::RemoveAt(const std::vector<T>& array, int index) {
    if (index < 0 || static_cast<size_t>(index) >= array.size()) return array;
    std::vector<T> out;
    out.reserve(array.size() - 1);
    out.insert(out.end(), array.begin(), array.begin() + index);
    out.insert(out.end(), array.begin() + index + 1, array.end());
    return out;
}

template <class T>
std::vector<T> ArrayExtension::Diff(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> out;
    for (const T& x : a)
        if (!Contains(b, x)) out.push_back(x);
    for (const T& x : b)
        if (!Contains(a, x)) out.push_back(x);
    return out;
}

template <class T>
bool ArrayExtension::ArrayEqual(const std::vector<engine::Ref<T>>& a, const std::vector<engine::Ref<T>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].Get() == nullptr) continue;
        if (!(a[i] == b[i])) return false;
    }
    return true;
}

template <class T>
bool ArrayExtension::ArrayContains(const std::vector<engine::Ref<T>>& array, const engine::Ref<T>& value) {
    if (value.Get() == nullptr) return false;
    return std::any_of(array.begin(), array.end(),
                       [&](const engine::Ref<T>& element) { return element == value; });
}

template <class T>
std::vector<T>& ArrayExtension::EnsureLength(std::vector<T>& array, int desiredLength, bool ensureAtLeast) {
    if (desiredLength < 0) throw lang::ArgumentOutOfRangeException("desiredLength");
    const size_t desired = static_cast<size_t>(desiredLength);
    const bool fits = ensureAtLeast ? array.size() >= desired : array.size() == desired;
    if (!fits) array = std::vector<T>(desired);
    return array;
}

template <class T>
std::vector<T>& ArrayExtension::InitWith(std::vector<T>& list, const std::type_identity_t<T>& value,
                                         int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(value);
    return list;
}

template <class T, class F>
requires std::is_invocable_r_v<T, F&> std::vector<T>
&ArrayExtension::InitWith(std::vector<T>& list, F&& factory, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(factory());
    return list;
}

template <class T, class F>
requires(std::is_invocable_r_v<T, F&, int> && !std::is_invocable_v<F&>) std::vector<T>
&ArrayExtension::InitWith(std::vector<T>& list, F&& factory, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(factory(i));
    return list;
}

template <class T>
std::vector<T>& ArrayExtension::FillWith(std::vector<T>& array, const std::type_identity_t<T>& value) {
    for (T& element : array) element = value;
    return array;
}

template <class T, class F>
requires std::is_invocable_r_v<T, F&> std::vector<T>
&ArrayExtension::FillWith(std::vector<T>& array, F&& factory) {
    for (T& element : array) element = factory();
    return array;
}

template <class T, class F>
requires(std::is_invocable_r_v<T, F&, int> && !std::is_invocable_v<F&>) std::vector<T>
&ArrayExtension::FillWith(std::vector<T>& array, F&& factory) {
    for (size_t i = 0; i < array.size(); ++i) array[i] = factory(static_cast<int>(i));
    return array;
}

template <class T>
size_t ArrayExtension::Columns(const std::vector<std::vector<T>>& array) {
    const size_t columns = array.empty() ? 0 : array.front().size();
    for (const auto& row : array)
        if (row.size() != columns)
            throw lang::ArgumentException("FillWith: the rows of a two-dimensional array differ in length.");
    return columns;
}

template <class T>
std::vector<std::vector<T>>& ArrayExtension::FillWith(std::vector<std::vector<T>>& array,
                                                      const std::type_identity_t<T>& value) {
    const size_t columns = Columns(array);
    for (size_t c = 0; c < columns; ++c)
        for (auto& row : array) row[c] = value;
    return array;
}

template <class T, class F>
requires std::is_invocable_r_v<T, F&> std::vector<std::vector<T>>
&ArrayExtension::FillWith(std::vector<std::vector<T>>& array, F&& factory) {
    const size_t columns = Columns(array);
    for (size_t c = 0; c < columns; ++c)
        for (auto& row : array) row[c] = factory();
    return array;
}

template <class T, class F>
requires(std::is_invocable_r_v<T, F&, int, int> && !std::is_invocable_v<F&>) std::vector<std::vector<T>>
&ArrayExtension::FillWith(std::vector<std::vector<T>>& array, F&& factory) {
    const size_t columns = Columns(array);
    for (size_t c = 0; c < columns; ++c)
        for (size_t r = 0; r < array.size(); ++r)
            array[r][c] = factory(static_cast<int>(r), static_cast<int>(c));
    return array;
}

template <class T>
void ArrayExtension::Shuffle(std::vector<T>& list, const RandomFactory& randomFactory) {
    int i = static_cast<int>(list.size());
    while (i > 1) {
        const int j = randomFactory(0, i);
        --i;
        using std::swap;
        swap(list.at(static_cast<size_t>(j)), list[static_cast<size_t>(i)]);
    }
}

template <class T>
bool ArrayExtension::AddExclusive(std::vector<T>& list, const T& element) {
    if (Contains(list, element)) return false;
    list.push_back(element);
    return true;
}

template <class T>
void ArrayExtension::AddRangeExclusive(std::vector<T>& list, const std::vector<T>& elements) {
    for (const T& element : elements) AddExclusive(list, element);
}

template <class T>
bool ArrayExtension::InsertExclusive(std::vector<T>& list, int index, const T& element) {
    if (Contains(list, element)) return false;
    const int count = static_cast<int>(list.size());
    index = index < 0 ? 0 : (index > count ? count : index);
    list.insert(list.begin() + index, element);
    return true;
}

template <std::ranges::input_range R>
void ArrayExtension::ForEach(const R& sequence,
                             const std::function<bool(const std::ranges::range_value_t<R>&)>& breakFunc) {
    if (!breakFunc) return;
    for (const auto& element : sequence)
        if (breakFunc(element)) break;
}

}  // namespace framework
