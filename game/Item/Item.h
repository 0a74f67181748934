#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

namespace detail {
// Every value of an enumeration numbered 0 to N - 1.
template <class E, size_t N>
constexpr std::array<E, N> AllValues() {
  std::array<E, N> values{};
  for (size_t i = 0; i < N; ++i) values[i] = static_cast<E>(i);
  return values;
}
}  // namespace detail

// Everything that is carried, stacked, shelved, eaten, thrown away or paid in a store. A template
// fixes its kinds and its scale in a box; holders record in it the cell they gave it, and the item
// mover clears its placed flag while it flies and sets it again once the flight time has passed.
class Item : public engine::Behaviour {
 public:
  // Every kind of goods. Stored by number in the save record: the values are part of its format.
  enum class ItemType : int32_t {
    Coke = 0,
    Pepsi = 1,
    Sprite = 2,
    SevenUp = 3,
    Chootos = 4,
    DontosBlue = 5,
    DontosRed = 6,
    Donut1 = 7,
    Donut2 = 8,
    IceCream1 = 9,
    IceCream2 = 10,
    Monster1 = 11,
    Redbull = 12,
    Pringles1 = 13,
    Pringles2 = 14,
    Spam = 15,
    MMChocolate = 16,
    Hotdog = 17,
    SoupChiken = 18,
    SoupTomato = 19,
    JuiceOrange = 20,
    JuiceRed = 21,
    MildBlue = 22,
    MilkGreen = 23,
    MilkGold = 24,
    Banana = 25,
    Bread = 26,
    Chocolate1 = 27,
    Candy1 = 28,
    Candy2 = 29,
    FrosterBlue = 30,
    FrosterGreen = 31,
    FrosterRed = 32,
    Snack3 = 33,
    Snack4 = 34,
    Cart = 35,
    Trolly = 36,
    TrashDefault = 37,
    TrashCupBlue = 38,
    TrashCupGreen = 39,
    TrashCupRed = 40,
    Book1 = 41,
    Book2 = 42,
    Book3 = 43,
    Book4 = 44,
    Book5 = 45,
    Book6 = 46,
    Book7 = 47,
    Book8 = 48,
    Comics1 = 49,
    Comics2 = 50,
    Comics3 = 51,
    Comics4 = 52,
    Stationery1 = 53,
    Stationery2 = 54,
    Stationery3 = 55,
    Stationery4 = 56,
    Stationery5 = 57,
    Magazine1 = 58,
    Magazine2 = 59,
    Magazine3 = 60,
    Magazine4 = 61,
    Mugs1 = 62,
    Mugs2 = 63,
    Mugs3 = 64,
    Mugs4 = 65,
    Toys1 = 66,
    Toys2 = 67,
    Toys3 = 68,
    Toys4 = 69,
    Newspaper1 = 70,
    Noodle1 = 71,
    Noodle2 = 72,
    Noodle3 = 73,
    Noodle4 = 74,
    Noodle5 = 75,
    Noodle6 = 76,
    Noodle7 = 77,
    Noodle8 = 78,
    Flower1 = 79,
    Flower2 = 80,
    Flower3 = 81,
    Flower4 = 82,
    Flower5 = 83,
    Fruit1 = 84,
    Fruit2 = 85,
    Fruit3 = 86,
    Fruit4 = 87,
    Vegetable1 = 88,
    Vegetable2 = 89,
    Vegetable3 = 90,
    Vegetable4 = 91,
    Fish1 = 92,
    Fish2 = 93,
    Fish3 = 94,
    Fish4 = 95,
    Lobster1 = 96,
    Spam1 = 97,
    Spam2 = 98,
    Spam3 = 99,
    Spam4 = 100,
    Spam5 = 101,
    Spam6 = 102,
    Spam7 = 103,
    Spam8 = 104,
    Spam9 = 105,
    Spam10 = 106,
  };

  // Every kind of shelf or station an item belongs to. Stored by number, like ItemType.
  enum class ShelfType : int32_t {
    Water = 0,
    Snack = 1,
    Coca = 2,
    Pepsi = 3,
    Trash = 4,
    IceScream = 5,
    Donut = 6,
    Cake = 7,
    Candy = 8,
    Spam = 9,
    Soup = 10,
    Juice = 11,
    Milk = 12,
    Banana = 13,
    Bread = 14,
    Chocolate = 15,
    Froster = 16,
    None = 17,
    Cart = 18,
    Trolly = 19,
    Books = 20,
    Comics = 21,
    Stationery = 22,
    Magazine = 23,
    Mugs = 24,
    Toys = 25,
    Newspaper = 26,
    Noodle = 27,
    Flower = 28,
    Fruit = 29,
    Vegetable = 30,
    Fish = 31,
    Lobster = 32,
  };
  // The kinds are numbered without gaps from 0; content holding any other number is refused.
  friend constexpr std::array<ItemType, 107> EnumValues(ItemType) {
    return detail::AllValues<ItemType, 107>();
  }
  friend constexpr std::array<ShelfType, 33> EnumValues(ShelfType) {
    return detail::AllValues<ShelfType, 33>();
  }

  // The scale the item takes when a packing box receives it.
  engine::Vector3 TargetScale = engine::Vector3::One();

  ItemType GetItemType() const { return _itemType; }
  ShelfType GetShelfType() const { return _shelfType; }
  // Editor fields; templates set them.
  void SetItemType(ItemType itemType) { _itemType = itemType; }
  void SetShelfType(ShelfType shelfType) { _shelfType = shelfType; }

  // False while an item mover flies the item to a holder.
  bool IsPlaced() const { return _isPlaced; }
  void Place() { _isPlaced = true; }
  void Take() { _isPlaced = false; }

  // The world position a holder gave the item (money piles).
  engine::Vector3 TargetPosition() const { return _targetPosition; }
  void SetTargetPosition(engine::Vector3 position) { _targetPosition = position; }
  // The cell a holder gave the item, local to the holder's item parent.
  engine::Vector3 TargetLocalPosition() const { return _targetLocalPosition; }
  void SetTargetLocalPosition(engine::Vector3 position) { _targetLocalPosition = position; }

  template <class V>
  void VisitFields(V& v) {
    v("_itemType", _itemType);
    v("_shelfType", _shelfType);
    v("TargetScale", TargetScale);
  }

 protected:
  // Stops the item's flights where they are, without their completions. An override calls it.
  void OnDisable() override;

 private:
  ItemType _itemType = ItemType::Coke;
  ShelfType _shelfType = ShelfType::Water;
  bool _isPlaced = false;
  engine::Vector3 _targetPosition;
  engine::Vector3 _targetLocalPosition;
};

}  // namespace Kestrolane
