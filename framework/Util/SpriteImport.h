#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace Velmorant::Util {

// A named sprite list with lookup by name and sorting by name.
class SpriteImport : public engine::Behaviour {
 public:
  struct SpriteInfo {
    std::string name;
    float scale_x = 1;
    float scale_y = 1;

    template <class V>
    void VisitFields(V& v) {
      v("name", name);
      v("scale_x", scale_x);
      v("scale_y", scale_y);
    }
  };

  void SetSprites(std::vector<engine::ui::Sprite> sprites, std::vector<std::string> names) {
    m_Sprites = std::move(sprites);
    m_Names = std::move(names);
  }
  const std::vector<engine::ui::Sprite>& Sprites() const { return m_Sprites; }
  const std::vector<std::string>& Names() const { return m_Names; }

  // The sprite of the first entry with the name, or null; remembers the index (-1 when absent).
  const engine::ui::Sprite* GetSprite(const std::string& name);
  // Orders the names (ordinal), ascending and descending in turn, each sprite kept with its name.
  void Sort();
  // "" before the first sort, then " ▲" or " ▼" for the last one's direction.
  std::string GetSortSymbol() const;

  template <class V>
  void VisitFields(V& v) {
    v("m_Sprites", m_Sprites);
    v("m_Names", m_Names);
    v("m_SpriteInfoList", m_SpriteInfoList);
  }

 protected:
  std::vector<engine::ui::Sprite> m_Sprites;
  std::vector<std::string> m_Names;
  std::vector<SpriteInfo> m_SpriteInfoList;

 private:
  int32_t _index = -1;
  bool _ascending = true;
  std::optional<bool> _ascendingSymbol;
};

}  // namespace Velmorant::Util
