#pragma once

#include "core/Prelude.h"
#include "core/pools/IInstanceProvider.h"

#include <unordered_map>

namespace App
{

/// What the two providers of scene objects share: numbering, the layer, and parking under one parent.
class ParkingProvider : public IInstanceProvider<SceneObject>
{
public:
    static constexpr int KeepLayer = -1;

    ParkingProvider() = default;
    ParkingProvider(std::string resourcePath, Transform* objectPoolParentTm, int layer);

    void OnDestroy(SceneObject& object) override { Engine::Destroy(object); }

protected:
    /// An empty object when there is no prototype.
    SceneObject& Make(const SceneObject* prototype, Keep keep);
    void Park(SceneObject& object, const SceneObject* prototype) const;

    std::string m_resourcePath;
    int m_runningNumber = 0;

private:
    Handle<Transform> m_objectPoolParentTm;
    int m_layer = 0;
};

/// Makes copies of one stored template.
class SceneObjectProvider final : public ParkingProvider
{
public:
    using ParkingProvider::ParkingProvider;

    /// Null when the path is empty or holds nothing.
    const SceneObject* Prototype();

    std::string_view Name() const override { return "SceneObjectProvider"; }
    SceneObject& Instantiate() override { return Make(Prototype(), Keep::Local); }
    void OnReset() override { m_prototype = nullptr; }
    void OnReturn(SceneObject& object) override;

private:
    const SceneObject* m_prototype = nullptr;
};

/// Makes copies of the templates of one folder, in turn.
class SceneObjectDirectoryProvider final : public ParkingProvider
{
public:
    using ParkingProvider::ParkingProvider;

    std::string_view Name() const override { return "SceneObjectDirectoryProvider"; }
    SceneObject& Instantiate() override;
    void OnReset() override;
    void OnReturn(SceneObject& object) override;
    void OnDestroy(SceneObject& object) override;

private:
    std::vector<SceneObject*> m_prototypes;
    std::unordered_map<const SceneObject*, const SceneObject*> m_instanceToPrototypeMap;
};

} // namespace App
