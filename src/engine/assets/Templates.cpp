/*
 * Builds template objects from JSON data and keeps those that come from files. FindTemplate looks
 * in the cache, then creates a root and hands it to a TemplateBuilder. The builder works in two
 * passes: Apply walks the description and its bases, making objects and components and queueing
 * their data, then ReadFields fills the queue in order. Bases are applied first, so their values
 * are read first and the extending file's overwrite them. If a build fails, its root is destroyed
 * and the exception travels on.
 */
#include "engine/assets/Templates.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

struct TemplateCache final : System
{
    // Holds handles, so a root that has been destroyed reads as null and is built anew. The
    // transparent comparison allows lookup by string_view.
    std::map<std::string, Handle<SceneObject>, std::less<>> Built;
};

/// Builds one template. The objects and components of every file involved are made first and the fields are read
/// after, so that a reference may point anywhere in the finished tree.
class TemplateBuilder
{
public:
    void Build(SceneObject& root, const DataNode& description)
    {
        try
        {
            Apply(root, description, root);
            for (const PendingFields& pending : m_pending)
                ReadFields(pending);
            // Runs after the last field is read, so a component can use its references and the
            // values of others here.
            root.ForEachComponentInChildren<Component>(Inactive::Include,
                                                       [](Component& component) { component.OnTemplateLoaded(); });
        }
        catch (...)
        {
            DestroyImmediate(root);
            throw;
        }
    }

private:
    struct PendingFields
    {
        // A handle, because an extending file may drop the component with null after its base has
        // queued it.
        Handle<Component> Target;
        // Points into the parsed data, which must therefore outlive the build.
        const DataNode* Values;
        SceneObject* FileRoot;
    };

    void Apply(SceneObject& object, const DataNode& description, SceneObject& fileRoot)
    {
        // Goes first wherever "Extends" stands among the members, since the rest merges into what
        // the base has made.
        if (const DataNode* base = description.Find("Extends"))
            Extend(object, *base);
        for (const DataNode& member : description.Members())
        {
            if (member.Key() == "Children")
                ApplyChildren(object, member, fileRoot);
            else if (member.Key() != "Extends" && !ApplyProperty(object, member))
                ApplyComponents(object, member, fileRoot);
        }
    }

    void Extend(SceneObject& object, const DataNode& base)
    {
        const std::string& path = base.AsString();
        if (!Assets::Exists(path, ".json"))
            base.Fail(fmt::format("there is no template \"{}\"", path));
        // Holds the chain of bases being applied, not all that were ever used, so two children may
        // extend the same template. A template that extends itself is caught on the second entry,
        // as the outermost path is not on the list.
        if (std::ranges::find(m_extending, path) != m_extending.end())
            base.Fail(fmt::format("\"{}\" contains itself", path));
        m_extending.push_back(path);
        // The object becomes the file root for the base's data, so "/" and "#" references written
        // there stay within this object even when it is a child in a larger template.
        Apply(object, Assets::LoadData(path), object);
        m_extending.pop_back();
    }

    // Returns false for a key that is not a property, which Apply then takes as a component name.
    // Properties are set at once instead of queued, as they hold no references.
    static bool ApplyProperty(SceneObject& object, const DataNode& member)
    {
        const std::string& key = member.Key();
        if (key == "Active")
            object.SetActive(member.AsBool());
        else if (key == "Tag")
            object.SetTag(member.AsString());
        else if (key == "Layer")
            object.SetLayer(ReadLayer(member));
        else if (key == "Position")
            object.GetTransform().SetLocalPosition(ReadAs<Vector3>(member));
        else if (key == "Rotation")
            object.GetTransform().SetLocalRotation(ReadAs<Quaternion>(member));
        else if (key == "Scale")
            object.GetTransform().SetLocalScale(ReadAs<Vector3>(member));
        else
            return false;
        return true;
    }

    void ApplyChildren(SceneObject& parent, const DataNode& children, SceneObject& fileRoot)
    {
        for (const DataNode& description : children.Members())
        {
            const std::string& name = description.Key();
            // The name is also used as a path for Find, so forms such as ".." or "Face/../Label"
            // that could lead out of the child are refused.
            if (name.empty() || name.starts_with('.') || name.starts_with('/') || name.find("/.") != std::string::npos)
                description.Fail("a child needs a name");
            Transform* inherited = parent.GetTransform().Find(name);
            // A path such as "Face/Label" can reach an existing object but not create one, and
            // null needs something to drop.
            if (!inherited && (description.IsNull() || name.find('/') != std::string::npos))
                description.Fail("there is no such inherited object");

            if (description.IsNull())
                DestroyImmediate(inherited->Owner());
            else if (inherited)
                Apply(inherited->Owner(), description, fileRoot);
            else
                Apply(GetSystem<Scene>().CreateTemplateObject(name, &parent.GetTransform()), description, fileRoot);
        }
    }

    void ApplyComponents(SceneObject& object, const DataNode& member, SceneObject& fileRoot)
    {
        const ComponentType* type = FindComponentType(member.Key());
        if (!type)
            member.Fail("no such component; is REGISTER_COMPONENT missing?");

        std::vector<Component*> inherited = object.GetComponents<Component>();
        // Matches the exact type, so a component of a derived type is not taken for an inherited
        // one.
        std::erase_if(inherited, [&](const Component* component) { return &component->GetComponentType() != type; });
        if (member.IsNull())
        {
            for (Component* component : inherited)
                DestroyImmediate(*component);
            return;
        }

        // Entries pair with inherited components by index. With two inherited and three entries,
        // the first two are merged and the third is added; with one entry, the second inherited
        // component stays as it is.
        const std::span<const DataNode> each = member.IsArray() ? std::span(member.Items()) : std::span(&member, 1);
        for (std::size_t i = 0; i < each.size(); ++i)
            m_pending.push_back(
                {i < inherited.size() ? inherited[i] : &object.AddComponent(*type), &each[i], &fileRoot});
    }

    static void ReadFields(const PendingFields& pending)
    {
        Component* component = pending.Target.Get();
        if (!component)
            return;
        // "Enabled" belongs to every component rather than to its Describe, so the field check has
        // to skip it. It is applied once the fields are set.
        Fields::Of(*component).Read(*pending.Values, {&component->Owner(), pending.FileRoot}, "Enabled");
        if (const DataNode* enabled = pending.Values->Find("Enabled"))
            component->SetEnabled(enabled->AsBool());
    }

    std::vector<PendingFields> m_pending;
    std::vector<std::string> m_extending;
};

SceneObject& CreateRoot(std::string_view path)
{
    // "Prefabs/Effects/Hit" gives "Hit". Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    return GetSystem<Scene>().CreateTemplateObject(std::string(path.substr(path.rfind('/') + 1)), nullptr);
}

} // namespace

SceneObject* FindTemplate(std::string_view path)
{
    auto& built = GetSystem<TemplateCache>().Built;
    if (const auto found = built.find(path); found != built.end() && found->second)
        return found->second.Get();
    if (!Assets::Exists(path, ".json"))
        return nullptr;

    const DataNode& description = Assets::LoadData(path);
    SceneObject& root = CreateRoot(path);
    // Listed before it is built, so that templates may refer to each other.
    built.insert_or_assign(std::string(path), &root);
    try
    {
        TemplateBuilder().Build(root, description);
    }
    catch (...)
    {
        // Or the next caller would be handed the half that was built, as if nothing were wrong.
        built.erase(std::string(path));
        throw;
    }
    return &root;
}

SceneObject& LoadTemplate(std::string_view path)
{
    SceneObject* stored = FindTemplate(path);
    if (!stored)
        throw AssetError(fmt::format("{}.json: no such template in {}", path, Assets::Folder().string()));
    return *stored;
}

SceneObject& ParseTemplate(std::string_view json, std::string_view name)
{
    // Kept like a file's, since fields may hold on to the nodes they were read from.
    const auto parse = [&] { return std::make_shared<DataNode>(DataNode::Parse(json, std::string(name))); };
    const DataNode& description = *Assets::Shared<DataNode>(fmt::format("{}\n{}", name, json), parse);
    // Each call builds a new root, even for the same text, and does not list it in the cache, so
    // "@" references cannot find it by this name.
    SceneObject& root = CreateRoot(name);
    TemplateBuilder().Build(root, description);
    return root;
}

} // namespace Engine
