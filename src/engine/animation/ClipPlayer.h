#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine
{

/// Where one clip of one player stands. Its user may set any of the public fields at any time.
class ClipState
{
public:
    explicit ClipState(const Clip& clip);

    bool Enabled = false;
    float Weight = 0.0f;
    float Speed = 1.0f;
    /// Seconds into the clip.
    float Time = 0.0f;
    WrapMode Wrap;

    const std::string& Name() const { return m_clip->Name; }
    float Length() const { return m_clip->Length; }
    bool PlaysAlways() const { return m_clip->Always; }
    bool Repeats() const { return Wrap == WrapMode::Loop || Wrap == WrapMode::PingPong; }

    /// 1 at the end of the first pass; it goes on growing after that.
    float NormalizedTime() const { return Time / Length(); }
    void SetNormalizedTime(float fraction) { Time = fraction * Length(); }

private:
    friend class ClipPlayer;

    float WrappedFraction() const;

    const Clip* m_clip;
    /// For each of the clip's motions, the index of its piece in the player.
    std::vector<std::size_t> m_pieces;
};

/// Moves the rigid pieces below its object by the weighted blend of its enabled clips. Weights that add up to more
/// than 1 are scaled down; what they leave of 1 goes to the pose of the template. With no weight at all, the pieces
/// stay as they are.
class ClipPlayer : public Component, public Animated
{
public:
    /// In the order they were written. The states keep their addresses.
    std::span<ClipState> Clips();
    /// Null when the model has no such clip.
    ClipState* FindClip(std::string_view name);

    /// Starts the clip from its beginning and switches the others off. False when there is no such clip.
    bool Play(std::string_view name) { return CrossFade(name, 0.0f); }
    /// The same, but the weight passes over to it in that time.
    bool CrossFade(std::string_view name, float seconds);
    /// The clip that was last played or faded to; null before the first, and once it has switched itself off.
    const ClipState* CurrentClip() const { return m_current && m_current->Enabled ? m_current : nullptr; }

    /// Poses the pieces now, without letting time pass.
    void Sample();

    void Animate(float seconds) override;
    void Describe(Fields& fields) override;
    void OnTemplateLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    const ClipSet& StoredClips() const { return m_clips; }
    /// Switches every clip off and puts the pieces back as the template placed them.
    void Rewind();

private:
    struct Piece
    {
        Transform* Target = nullptr;
        PoseOffset Rest;
        // What no clip animates is left to the game.
        bool Moves = false;
        bool Turns = false;
        bool Scales = false;

        PoseOffset Blend;
        float BlendWeight = 0.0f;

        void Add(const PoseOffset& offset, float weight);
        void Apply() const;
    };

    void Bind();
    std::size_t BindPiece(const PieceMotion& motion);
    void AdvanceFade(float seconds);
    void BlendClips(float totalWeight);
    void LayOver(const ClipState& state);

    ClipSet m_clips;
    /// The clip that starts whenever the player is enabled.
    std::string m_autoPlay;

    std::vector<ClipState> m_states;
    std::vector<Piece> m_pieces;
    ClipState* m_current = nullptr;
    float m_fadeLeft = 0.0f;
};

} // namespace Engine
