/*
 * Keeps the player's record in memory and writes it to local files on request. Accessors reach the
 * record through Data(), which loads it on first use, and setters go through Store or MarkDirty,
 * so Save() knows whether there is something to write. The big coin sits beside the record in the
 * same per-runtime state but has its own file, which Init() reads. Coin changes are also announced
 * through events. The last lost coin amount and the last ad time live in memory and leave the
 * dirty flag alone.
 */
#include "framework/Core/User.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/services/json/JsonRecord.h"
#include "framework/Core/FileSaveUtil.h"

namespace Velmorant::Core {

namespace {

struct UserState {
  // Empty until the first access loads the record; IsInitialize tests just this.
  std::optional<UserData> data;
  bool dirty = false;
  engine::BigInteger bigCoin;
  int32_t lastLoseCoin = 0;
  engine::DateTime lastAdTime = engine::Runtime::Current().Clock().Now();
  engine::Event<int32_t> onChangedCoin;
  engine::Event<engine::BigInteger> onChangeBigCoin;
};

UserState& State() {
  return engine::Runtime::Current().Statics<UserState>();
}

// Loads on the first call and returns the cached record afterwards. The reference points into the
// runtime's state, so writes through it change the record but do not mark it dirty by themselves.
UserData& Data() {
  UserState& state = State();
  if (!state.data) state.data = UserData::LoadFromLocal();
  return *state.data;
}

void MarkDirty() {
  State().dirty = true;
}

// Marks dirty without comparing, so storing an equal value still causes a write at the next
// Save(). A setter that should avoid this compares first, as SetIsOnOpenAppAds does.
template <class T>
void Store(T& field, T value) {
  field = std::move(value);
  MarkDirty();
}

std::string LocalNowText() {
  return engine::Runtime::Current().Clock().Now().ToGeneralText();
}

int32_t Today() {
  return engine::Runtime::Current().Clock().Now().Day();
}

// Blanks around an optional sign and at least one decimal digit.
bool IsIntegerText(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // One sign at most is removed, and digits must follow it: " -12 " passes, while "-", "+-5" and
  // "1 2" fail.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The sign is tested before the cast, because a negative id would turn into a huge size_t.
bool InRange(const auto& values, int32_t id) {
  return id >= 0 && static_cast<size_t>(id) < values.size();
}

// Needs an id of 0 or more; the callers return early on a negative one. It never shrinks: id 120
// on 101 elements resizes to 121, and id 5 changes nothing.
template <class T>
void GrowTo(std::vector<T>& values, int32_t id) {
  if (static_cast<size_t>(id) >= values.size()) values.resize(static_cast<size_t>(id) + 1);
}

}  // namespace

UserData UserData::LoadFromLocal() {
  const std::string text = FileSaveUtil::Load(FILENAME);
  std::optional<UserData> loaded;
  if (!text.empty()) {
    std::string reason;
    loaded = engine::FromJsonText<UserData>(
        text, engine::ErrorReporter([&](std::string_view message) { reason = message; }));
    // Moved aside before the fresh record is saved below, since that save writes to the same file
    // name.
    if (!loaded) FileSaveUtil::SetAside(FILENAME, "does not hold the record: " + reason);
  }
  if (!loaded) {
    UserData fresh;
    fresh.createTime = LocalNowText();
    fresh.updateTime = fresh.createTime;
    fresh.SaveToLocal();
    return fresh;
  }
  // The totals stand for all three banner arrays: when they are empty, the daily counts and days
  // are replaced too, so the arrays keep equal lengths.
  if (loaded->banner_total_cnt.empty()) {
    loaded->banner_total_cnt.assign(BANNER_ID_MAX + 1, 0);
    loaded->banner_daily_cnt.assign(BANNER_ID_MAX + 1, 0);
    loaded->banner_daily_time.assign(BANNER_ID_MAX + 1, 0);
  }
  // The explicit move avoids copying the strings and arrays, because an optional's content is not
  // moved implicitly on return.
  return std::move(*loaded);
}

bool UserData::SaveToLocal() {
  // Stamped before the record is turned into JSON, so the written text carries the new time. The
  // stamp stays in memory even when the write fails.
  updateTime = LocalNowText();
  return FileSaveUtil::Save(FILENAME, engine::ToJsonText(*this));
}

void User::Init() {
  Data();
  UserState& state = State();
  const std::string text = FileSaveUtil::Load(FILENAME_BIGCOIN);
  // Empty text is not reported, as it is what an absent file gives. Other text is checked here so
  // that Parse is reached with an integer only.
  if (!text.empty() && !IsIntegerText(text)) FileSaveUtil::SetAside(FILENAME_BIGCOIN, "is not an integer");
  state.bigCoin = IsIntegerText(text) ? engine::BigInteger::Parse(text) : engine::BigInteger(0);
}

bool User::IsInitialize() {
  return State().data.has_value();
}

void User::Save() {
  UserState& state = State();
  if (!state.dirty) return;
  // Both results are taken before they are combined, so a failed record write does not skip the
  // big coin write.
  const bool savedData = Data().SaveToLocal();
  const bool savedBigCoin = FileSaveUtil::Save(FILENAME_BIGCOIN, state.bigCoin.ToString());
  state.dirty = !(savedData && savedBigCoin);
}

bool User::IsDirty() {
  return State().dirty;
}

int32_t User::Stage() {
  return Data().stage;
}
void User::SetStage(int32_t value) {
  Store(Data().stage, value);
}
bool User::IsOnOpenAppAds() {
  return Data().isOnOpenAppAds;
}
void User::SetIsOnOpenAppAds(bool value) {
  if (Data().isOnOpenAppAds != value) Store(Data().isOnOpenAppAds, value);
}
bool User::IsRewardShown() {
  return Data().is_reward_shown;
}
void User::SetIsRewardShown(bool value) {
  Store(Data().is_reward_shown, value);
}
int32_t User::AdImpressionCount() {
  return Data().adimpressionCount;
}
void User::SetAdImpressionCount(int32_t value) {
  Store(Data().adimpressionCount, value);
}
int32_t User::RvImpressionCount() {
  return Data().rvimpressionCount;
}
void User::SetRvImpressionCount(int32_t value) {
  Store(Data().rvimpressionCount, value);
}
int32_t User::IsImpressionCount() {
  return Data().isimpressionCount;
}
void User::SetIsImpressionCount(int32_t value) {
  Store(Data().isimpressionCount, value);
}
int32_t User::Coin() {
  return Data().coin;
}
// The event comes after the store, so a listener that calls Coin() sees the new value. It is
// raised for an unchanged amount too: SetCoin(-5) at 0 stores 0 and raises 0.
void User::SetCoin(int32_t value) {
  Store(Data().coin, std::max(value, 0));
  State().onChangedCoin.Raise(Data().coin);
}
// Data() loads the record alone; the number itself comes from Init() or SetBigCoin().
const engine::BigInteger& User::BigCoin() {
  Data();
  return State().bigCoin;
}
void User::SetBigCoin(const engine::BigInteger& value) {
  Data();
  Store(State().bigCoin, value < engine::BigInteger(0) ? engine::BigInteger(0) : value);
  State().onChangeBigCoin.Raise(State().bigCoin);
}
int32_t User::RoundCoin() {
  return Data().roundCoin;
}
void User::SetRoundCoin(int32_t value) {
  Store(Data().roundCoin, std::max(value, 0));
}
int32_t User::Key() {
  return Data().key;
}
void User::SetKey(int32_t value) {
  Store(Data().key, std::max(value, 0));
}
int32_t User::Score() {
  return Data().score;
}
void User::SetScore(int32_t value) {
  Store(Data().score, value);
}
int32_t User::LastRanking() {
  return Data().last_ranking;
}
void User::SetLastRanking(int32_t value) {
  Store(Data().last_ranking, value);
}
const std::string& User::NickName() {
  return Data().nick_name;
}
void User::SetNickName(std::string value) {
  Store(Data().nick_name, std::move(value));
}
const std::string& User::Country() {
  return Data().country;
}
void User::SetCountry(std::string value) {
  Store(Data().country, std::move(value));
}
int32_t User::Skin() {
  return Data().skin;
}
void User::SetSkin(int32_t value) {
  Store(Data().skin, value);
}
int32_t User::Item() {
  return Data().item;
}
void User::SetItem(int32_t value) {
  Store(Data().item, value);
}
int32_t User::Color() {
  return Data().color;
}
void User::SetColor(int32_t value) {
  Store(Data().color, value);
}
bool User::IsCountryUnlocked() {
  return Data().is_country_unlocked;
}
void User::SetIsCountryUnlocked(bool value) {
  Store(Data().is_country_unlocked, value);
}
const std::string& User::ANALYTICS_UID() {
  return Data().analytics_id;
}
void User::SetANALYTICS_UID(std::string value) {
  Store(Data().analytics_id, std::move(value));
}

int32_t User::LastLoseCoin() {
  return State().lastLoseCoin;
}
void User::SetLastLoseCoin(int32_t value) {
  State().lastLoseCoin = value;
}
engine::DateTime User::LastAdTime() {
  return State().lastAdTime;
}
void User::SetLastAdTime(engine::DateTime value) {
  State().lastAdTime = value;
}
engine::Event<int32_t>& User::OnChangedCoinEvent() {
  return State().onChangedCoin;
}
engine::Event<engine::BigInteger>& User::OnChangeBigCoinEvent() {
  return State().onChangeBigCoin;
}

int32_t User::GetSkinCnt(int32_t id) {
  const auto& values = Data().skin_piece_cnt;
  return InRange(values, id) ? values[static_cast<size_t>(id)] : 0;
}
bool User::IsSkinFound(int32_t id) {
  const auto& values = Data().skin_find;
  return InRange(values, id) && values[static_cast<size_t>(id)];
}
bool User::IsSkinUnlocked(int32_t id) {
  const auto& values = Data().skin_unlock;
  return InRange(values, id) && values[static_cast<size_t>(id)];
}
// Adds val to the stored count, growing the array first when needed. A negative id is ignored and
// leaves the record as it was.
void User::IncreaseSkinCnt(int32_t id, int32_t val) {
  if (id < 0) return;
  auto& values = Data().skin_piece_cnt;
  GrowTo(values, id);
  values[static_cast<size_t>(id)] += val;
  MarkDirty();
}
void User::SetSkinFound(int32_t id) {
  if (id < 0) return;
  auto& values = Data().skin_find;
  GrowTo(values, id);
  values[static_cast<size_t>(id)] = true;
  MarkDirty();
}
void User::SetSkinUnlocked(int32_t id) {
  if (id < 0) return;
  auto& values = Data().skin_unlock;
  GrowTo(values, id);
  values[static_cast<size_t>(id)] = true;
  MarkDirty();
}
// Fills the elements that exist now. An id added later by growth starts as false: with 101
// elements, ids 0 to 100 are unlocked and 101 is not.
void User::SetSkinUnlockedAll() {
  auto& values = Data().skin_unlock;
  std::fill(values.begin(), values.end(), true);
  MarkDirty();
}
int32_t User::GetBannerCount(int32_t id) {
  const auto& values = Data().banner_total_cnt;
  return InRange(values, id) ? values[static_cast<size_t>(id)] : 0;
}
// Reading can change the record: on a new day the count is set to 0, today's day is stored and the
// record becomes dirty. A stored day of 0, the initial value, matches no day of the month, so the
// first read takes this path.
int32_t User::GetDailyBannerCount(int32_t id) {
  UserData& data = Data();
  if (!InRange(data.banner_daily_cnt, id) || !InRange(data.banner_daily_time, id)) return 0;
  const auto index = static_cast<size_t>(id);
  const int32_t today = Today();
  if (data.banner_daily_time[index] != today) {
    data.banner_daily_cnt[index] = 0;
    data.banner_daily_time[index] = today;
    MarkDirty();
  }
  return data.banner_daily_cnt[index];
}
// Unlike the skin setters, this does not grow the arrays; an id outside one of the three is
// ignored.
void User::IncreaseBannerCount(int32_t id) {
  UserData& data = Data();
  if (!InRange(data.banner_total_cnt, id) || !InRange(data.banner_daily_cnt, id) ||
      !InRange(data.banner_daily_time, id))
    return;
  const auto index = static_cast<size_t>(id);
  const int32_t today = Today();
  data.banner_total_cnt[index] += 1;
  // The old day's count is dropped before today's is added. With 3 counted on day 14, the first
  // banner on day 15 gives 0 and then 1, while the total simply goes up by one.
  if (data.banner_daily_time[index] != today) data.banner_daily_cnt[index] = 0;
  data.banner_daily_time[index] = today;
  data.banner_daily_cnt[index] += 1;
  MarkDirty();
}

}  // namespace Velmorant::Core
