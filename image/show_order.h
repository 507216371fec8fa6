// The order in which a folder's pictures are shown: a round shows each picture once, in an order
// shuffled when it starts, and the next round does not start with the picture shown last.
#pragma once
#include <random>
#include <string>
#include <vector>

class ShowOrder {
public:
    // A new round of the pictures. shown is the picture shown last; it does not come first.
    void NewRound(std::vector<std::string> pictures, const std::string& shown,
                  std::minstd_rand& random);
    // The same for pictures shown on several monitors: none of them comes among the first
    // front, as far as the others allow.
    void NewRound(std::vector<std::string> pictures, const std::vector<std::string>& shown,
                  size_t front, std::minstd_rand& random);
    bool Finished() const { return m_next >= m_order.size(); }
    // The next picture of the round; only while not finished.
    const std::string& Next() { return m_order[m_next++]; }
    // Puts the picture just given back behind the next one, so that another comes first: the
    // picture shown last may not be the first one read of a round whose first ones cannot be.
    // False when it is the last one.
    bool PutBack();

private:
    std::vector<std::string> m_order;
    size_t m_next = 0;
};
