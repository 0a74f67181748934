/*
 * Looks sprites up by matching positions in two parallel lists, names and sprites, and re-sorts
 * both through that same lookup.
 */
#include "framework/Util/SpriteImport.h"

#include <algorithm>

namespace Velmorant::Util {

const engine::ui::Sprite* SpriteImport::GetSprite(const std::string& name) {
  const auto found = std::find(m_Names.begin(), m_Names.end(), name);
  _index = found == m_Names.end() ? -1 : static_cast<int32_t>(found - m_Names.begin());
  // The name list may be longer than the sprite list, so a found name can still have no sprite.
  if (_index < 0 || _index >= static_cast<int32_t>(m_Sprites.size())) return nullptr;
  return &m_Sprites[_index];
}

void SpriteImport::Sort() {
  std::vector<std::string> names = m_Names;
  if (_ascending) {
    std::sort(names.begin(), names.end());
  } else {
    std::sort(names.begin(), names.end(), std::greater<>());
  }
  _ascendingSymbol = _ascending;
  _ascending = !_ascending;
  std::vector<engine::ui::Sprite> sprites;
  for (const std::string& name : names) {
    const engine::ui::Sprite* sprite = GetSprite(name);
    sprites.push_back(sprite != nullptr ? *sprite : engine::ui::Sprite());
  }
  // Both lists are replaced only after the loop, because GetSprite still searches the old pairing.
  m_Sprites = std::move(sprites);
  m_Names = std::move(names);
}

std::string SpriteImport::GetSortSymbol() const {
  if (!_ascendingSymbol) return "";
  return *_ascendingSymbol ? " ▲" : " ▼";
}

}  // namespace Velmorant::Util
