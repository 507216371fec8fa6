#include "image/show_order.h"

#include "image/shuffle.h"

#include <utility>

void ShowOrder::NewRound(std::vector<std::string> pictures, const std::string& shown,
                         std::minstd_rand& random)
{
    Shuffle(pictures.begin(), pictures.end(), random);
    if (pictures.size() > 1 && pictures[0] == shown)
        std::swap(pictures[0], pictures[1 + random() % (pictures.size() - 1)]);
    m_order = std::move(pictures);
    m_next = 0;
}

bool ShowOrder::PutBack()
{
    if (m_next == 0 || m_next >= m_order.size())
        return false;
    std::swap(m_order[m_next - 1], m_order[m_next]);
    --m_next;
    return true;
}
