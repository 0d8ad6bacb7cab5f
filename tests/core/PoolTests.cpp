/*
 * Takes objects from the pools and returns them, including twice, under the wrong type and from
 * outside. TokenMaker creates the tokens in a list owned by the fixture, so a test can count what
 * was made and inspect tokens after their pool has destroyed them. The last test does the same
 * with real scene objects.
 */
#include "core/pools/ObjectPool.h"
#include "core/pools/QuickPool.h"
#include "core/pools/SceneObjectProvider.h"
#include "core/pools/TypedObjectPool.h"
#include "support/AppServicesTest.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using enum ObjectPoolExpansionMethod;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Kind
{
    Hero,
    Bot,
};

struct Token : IPoolable
{
    // Counts the calls, so a return that was wrongly accepted twice would show as 2.
    int CleanUps = 0;
    bool Destroyed = false;

    void CleanUpForReuse() override { ++CleanUps; }
};

/// Serves both kinds of pool, from a list that outlives them.
template <typename Provider>
struct TokenMaker final : Provider
{
    explicit TokenMaker(std::deque<Token>& made) : Made(made) {}

    std::string_view Name() const override { return "TokenMaker"; }
    void OnReturn(Token&) override {}
    // Only marks the token; its memory stays with the list, which lets a test read the flag
    // afterwards.
    void OnDestroy(Token& token) override { token.Destroyed = true; }
    // Adding to the end of a deque leaves references to its elements valid, so tokens already
    // handed out stay usable as the pool grows.
    Token& Instantiate() { return Made.emplace_back(); }
    Token& Instantiate(Kind) { return Made.emplace_back(); }
    void OnReset() {}
    void Reset() {}

    std::deque<Token>& Made;
};

class Pools : public AppServicesTest
{
protected:
    ObjectPool<Token> MakePool(int capacity, ObjectPoolExpansionMethod method)
    {
        return {std::make_unique<TokenMaker<IInstanceProvider<Token>>>(m_made), capacity, method, false};
    }

    std::deque<Token> m_made;
};

TEST_F(Pools, AnEmptiedPoolTriplesOrGrowsByOne)
{
    // Four tokens exist at the start and the fifth request finds the pool empty. DOUBLE then adds
    // twice the capacity, 4 + 8 = 12, and SINGLE adds one, making 5.
    for (const auto& [method, grown] : {std::pair(DOUBLE, 12u), {SINGLE, 5u}})
    {
        // The pool of the previous round is already gone here, so nothing refers to the tokens
        // being dropped.
        m_made.clear();
        ObjectPool<Token> pool = MakePool(4, method);
        std::set<Token*> taken;
        for (int i = 0; i < 5; ++i)
            taken.insert(&pool.GetObject());
        EXPECT_EQ(taken.size(), 5u);
        EXPECT_EQ(m_made.size(), grown);
    }
}

TEST_F(Pools, ASecondReturnAndAStrangerNeverReachTheShelf)
{
    ObjectPool<Token> pool = MakePool(2, SINGLE);
    Token& first = pool.GetObject();
    Token& second = pool.GetObject();
    Token stranger;
    for (Token* token : {&first, &second, &first, &stranger})
        pool.ReturnObject(*token);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Trying to return object")));
    EXPECT_EQ(first.CleanUps, 1);
    EXPECT_EQ(stranger.CleanUps, 0);

    // The last token returned comes out first. The third request has to make a new one, which
    // shows that neither refused return was shelved.
    EXPECT_EQ(&pool.GetObject(), &second);
    EXPECT_EQ(&pool.GetObject(), &first);
    pool.GetObject();
    EXPECT_EQ(m_made.size(), 3u);
}

TEST_F(Pools, EachTypeGrowsByItselfAndDestroyingTakesEvenWhatIsOut)
{
    TypedObjectPool<Token, Kind> pool(std::make_unique<TokenMaker<ITypedInstanceProvider<Token, Kind>>>(m_made), 1,
                                      {{Kind::Bot, 3}}, DOUBLE);
    // Only Bot, which has a capacity of its own, is filled in advance. Hero gets its single token
    // on the first request.
    EXPECT_EQ(m_made.size(), 3u);
    Token& hero = pool.GetObject(Kind::Hero);
    EXPECT_EQ(m_made.size(), 4u);

    // The return under the wrong type is refused, so the hero is still out when the pool is
    // destroyed. That logs a second error, yet the hero is destroyed with the rest.
    pool.ReturnObject(hero, Kind::Bot);
    pool.Destroy();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("object of type 'Bot'"), HasSubstr("TokenMaker - Hero")));
    EXPECT_TRUE(std::ranges::all_of(m_made, &Token::Destroyed));
    EXPECT_FALSE(pool.HasType(Kind::Bot));
    // After destruction the type is unknown again, and asking for it makes fresh tokens instead of
    // handing out destroyed ones.
    EXPECT_FALSE(pool.GetObject(Kind::Bot).Destroyed);
}

TEST_F(Pools, AQuickPoolReusesObjectsOnlyUnderTheirOwnKey)
{
    QuickPoolTyped<Kind, Token> pool(1);
    Token& bot = pool.Get<Token>(Kind::Bot);
    pool.Return(Kind::Bot, bot);
    // The repeated return must not shelve the token twice, or the last two requests would both
    // receive it.
    pool.Return(Kind::Bot, bot);
    EXPECT_NE(&pool.Get<Token>(Kind::Hero), &bot);
    EXPECT_EQ(&pool.Get<Token>(Kind::Bot), &bot);
    EXPECT_NE(&pool.Get<Token>(Kind::Bot), &bot);
}

TEST_F(Pools, ASceneObjectComesBackParkedAndGoesWithItsPool)
{
    Transform* parking = Binder::PersistentObjectRootTm.Get();
    ObjectPool<SceneObject> pool(std::make_unique<SceneObjectProvider>("", parking, 5), 2, DOUBLE, true);
    const Handle<SceneObject> object = &pool.GetObject();
    EXPECT_EQ(object->Name(), "_1");

    Transform& transform = object->GetTransform();
    // Activity, parent, position and scale are all changed first, so that the return has something
    // to undo in each.
    object->SetActive(true);
    transform.SetParent(nullptr);
    transform.SetLocalPose({1, 2, 3}, Quaternion(), Vector3(4.0f));
    pool.ReturnObject(*object);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_EQ(transform.Parent(), parking);
    EXPECT_EQ(transform.LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(transform.LocalScale(), Vector3(1.0f));

    pool.Destroy();
    // The handle is tested after a frame has run, and it turns false once its object is gone.
    RunFrames();
    EXPECT_FALSE(object);
}

} // namespace
} // namespace App
