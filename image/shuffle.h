// Fisher and Yates: each order equally likely, and the same order for a seed on every system
// (std::shuffle draws as its library chooses).
#pragma once
#include <iterator>
#include <random>
#include <utility>

template <class Iterator>
void Shuffle(Iterator first, Iterator last, std::minstd_rand& random)
{
    for (auto i = std::distance(first, last); i > 1; --i)
        std::swap(first[i - 1], first[random() % i]);
}
