#include "image/show_order.h"

#include "image/shuffle.h"

#include <algorithm>
#include <utility>

namespace {

// Each of the first front places that holds a picture shown takes, at random, one of the others
// from behind them; with too few others, the rest stay where the shuffle put them.
void MoveShownBack(std::vector<std::string>& pictures, const std::vector<std::string>& shown,
                   size_t front, std::minstd_rand& random)
{
    const auto isShown = [&shown](const std::string& p) {
        return std::find(shown.begin(), shown.end(), p) != shown.end();
    };
    front = std::min(front, pictures.size());
    if (std::none_of(pictures.begin(), pictures.begin() + (std::ptrdiff_t)front, isShown))
        return;
    std::vector<size_t> others;
    for (size_t i = front; i < pictures.size(); ++i)
        if (!isShown(pictures[i]))
            others.push_back(i);
    for (size_t i = 0; i < front && !others.empty(); ++i) {
        if (!isShown(pictures[i]))
            continue;
        const size_t k = random() % others.size();
        std::swap(pictures[i], pictures[others[k]]);
        others.erase(others.begin() + (std::ptrdiff_t)k);
    }
}

}  // namespace

void ShowOrder::NewRound(std::vector<std::string> pictures, const std::string& shown,
                         std::minstd_rand& random)
{
    NewRound(std::move(pictures), std::vector<std::string>{shown}, 1, random);
}

void ShowOrder::NewRound(std::vector<std::string> pictures, const std::vector<std::string>& shown,
                         size_t front, std::minstd_rand& random)
{
    Shuffle(pictures.begin(), pictures.end(), random);
    MoveShownBack(pictures, shown, front, random);
    m_order = std::move(pictures);
    m_next = 0;
}

bool ShowOrder::PutBack()
{
    if (m_next == 0 || m_next >= m_order.size())
        return false;
    // With A B C and A just given, the order becomes B A C and B is next.
    std::swap(m_order[m_next - 1], m_order[m_next]);
    --m_next;
    return true;
}
