#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <thread>
#include <vector>

// Sorts items as std::stable_sort does (equal items keep their order), with
// the work spread over up to `threads` threads: each sorts one run, then runs
// are merged in pairs, each pair on its own thread, until one is left. Every
// thread is joined before it returns. T must be default-constructible and
// movable; less must not throw.
template <class T, class Less>
void ParallelStableSort(std::vector<T>& items, Less less, unsigned threads) {
    constexpr std::size_t MinRun = 4096; // below this a thread costs more than it saves
    const std::size_t n = items.size();
    const std::size_t runs = std::min<std::size_t>(threads, n / MinRun);
    if (runs <= 1) {
        std::stable_sort(items.begin(), items.end(), less);
        return;
    }
    std::vector<std::size_t> bounds;
    for (std::size_t r = 0; r <= runs; ++r)
        bounds.push_back(n * r / runs);
    {
        std::vector<std::jthread> workers;
        for (std::size_t r = 1; r < runs; ++r)
            workers.emplace_back([&, r] {
                std::stable_sort(items.begin() + bounds[r], items.begin() + bounds[r + 1], less);
            });
        std::stable_sort(items.begin(), items.begin() + bounds[1], less);
    }
    std::vector<T> spare(n);
    std::vector<T>* from = &items;
    std::vector<T>* to = &spare;
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged;
        {
            std::vector<std::jthread> workers;
            for (std::size_t r = 0; r + 1 < bounds.size(); r += 2) {
                merged.push_back(bounds[r]);
                const std::size_t begin = bounds[r];
                const std::size_t middle = bounds[r + 1];
                const std::size_t end = r + 2 < bounds.size() ? bounds[r + 2] : middle;
                workers.emplace_back([from, to, begin, middle, end, &less] {
                    auto in = [from](std::size_t at) {
                        return std::make_move_iterator(from->begin() +
                                                       static_cast<std::ptrdiff_t>(at));
                    };
                    // std::merge takes from the first run on ties: stable.
                    std::merge(in(begin), in(middle), in(middle), in(end),
                               to->begin() + static_cast<std::ptrdiff_t>(begin), less);
                });
            }
        }
        merged.push_back(n);
        bounds = std::move(merged);
        std::swap(from, to);
    }
    if (from != &items)
        items.swap(spare);
}
