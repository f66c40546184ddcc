/*
 * Keeps one Detour crowd shared by the enabled agents and copies each agent's simulated position
 * back to its object. The first Join that finds an active mesh makes the crowd, and index_ is the
 * agent's slot in it, with -1 for an agent that is not taking part. SetDestination hands the crowd
 * a snapped target, StepCrowd moves the agents and closes the last gap, and Update writes the
 * result to the transform. The map's x and y are Detour's x and z, so an npos of {3, 0, 4} is the
 * map point (3, 4).
 */
#include "engine/nav/NavMeshAgent.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {

constexpr int kMaxAgents = 64;
constexpr float kMaxAgentRadius = 1.f;
// The crowd eases an agent in over the last two radii; the last hair is closed at once.
constexpr float kSnapDistance = 0.03f;

struct CrowdState {
    dtCrowd* crowd = nullptr;
    std::vector<NavMeshAgent*> agents;  // enabled agents, in the order they joined
    long long steppedFrame = -1;
};
CrowdState& State() {
    static CrowdState s;
    return s;
}

void FreeCrowd() {
    dtFreeCrowd(State().crowd);
    State().crowd = nullptr;
}

// A crowd is bound to one Detour mesh by init, so it is reused only until OnActiveMeshChanged
// frees it. After a failed init it is freed too, so that the next call starts afresh instead of
// finding a pointer it would take for a working crowd.
bool EnsureCrowd() {
    CrowdState& s = State();
    if (s.crowd) return true;
    const auto& mesh = NavMesh::Active();
    if (!mesh) return false;
    s.crowd = dtAllocCrowd();
    if (!s.crowd->init(kMaxAgents, kMaxAgentRadius, mesh->detour())) {
        FreeCrowd();
        return false;
    }
    return true;
}

}  // namespace

dtCrowd* NavMeshAgent::Crowd() { return State().crowd; }

void NavMeshAgent::OnEnable() {
    // Listed before joining, so an agent that finds no mesh yet gets another Join when the active
    // mesh changes.
    State().agents.push_back(this);
    Join();
}

void NavMeshAgent::OnDisable() {
    Leave();
    hasTarget_ = false;  // switched back on, it stands where its object is and goes nowhere
    auto& list = State().agents;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void NavMeshAgent::Join() {
    // Cleared first, so each early return below leaves the agent marked as off the mesh.
    index_ = -1;
    if (!EnsureCrowd()) return;
    dtCrowdAgentParams p{};
    p.radius = std::min(radius, kMaxAgentRadius);
    p.height = height;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    // Both ranges follow the clamped radius: 0.2 gives 2.4 for collisions and 6 for path
    // optimisation.
    p.collisionQueryRange = p.radius * 12.f;
    p.pathOptimizationRange = p.radius * 30.f;
    p.separationWeight = 1.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 3;
    Vector2 at = transform()->position();
    Vector2 snapped;
    if (!NavMesh::SamplePosition(at, 1.f, snapped)) return;
    const float pos[3] = {snapped.x, 0.f, snapped.y};
    index_ = State().crowd->addAgent(pos, &p);
    // hasTarget_ outlives a mesh change, so the destination is asked for again under the new
    // index.
    if (index_ >= 0 && hasTarget_) RequestTarget();
}

void NavMeshAgent::Leave() {
    if (index_ >= 0 && State().crowd) State().crowd->removeAgent(index_);
    index_ = -1;
}

void NavMeshAgent::RequestTarget() {
    dtNavMeshQuery* q = NavMesh::Query();
    dtCrowd* crowd = State().crowd;
    if (!q || !crowd || index_ < 0) return;
    dtQueryFilter filter;
    const float centre[3] = {destination_.x, 0.f, destination_.y};
    const float extents[3] = {1.f, 1.f, 1.f};
    dtPolyRef ref = 0;
    float nearest[3];
    // The query can succeed and still find no polygon in the search box, which leaves ref at 0.
    // Clearing hasTarget_ is how SetDestination learns of either failure.
    if (dtStatusFailed(q->findNearestPoly(centre, extents, &filter, &ref, nearest)) || !ref) {
        hasTarget_ = false;
        return;
    }
    snappedTarget_ = {nearest[0], nearest[2]};
    destination_ = {nearest[0], nearest[2], destination_.z};
    crowd->requestMoveTarget(index_, ref, nearest);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (index_ < 0) return false;
    destination_ = target;
    hasTarget_ = true;
    RequestTarget();
    return hasTarget_;
}

void NavMeshAgent::ResetPath() {
    hasTarget_ = false;
    if (index_ >= 0 && State().crowd) State().crowd->resetMoveTarget(index_);
}

bool NavMeshAgent::pathPending() const {
    if (!hasTarget_ || index_ < 0 || !State().crowd) return false;
    const dtCrowdAgent* ag = State().crowd->getAgent(index_);
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasTarget_) return 0.f;
    if (index_ < 0 || !State().crowd || pathPending()) return std::numeric_limits<float>::infinity();
    const dtCrowdAgent* ag = State().crowd->getAgent(index_);
    Vector2 at{ag->npos[0], ag->npos[2]};
    // This is also the state after StepCrowd's snap: hasTarget_ stays set, there are no corners,
    // and the distance comes out as 0.
    if (ag->ncorners == 0) return Vector2::Distance(at, snappedTarget_);
    float total = 0;
    // Adds up the legs from corner to corner: from (0, 0) by (3, 0) to (3, 4) gives 3 + 4 = 7.
    for (int i = 0; i < ag->ncorners; ++i) {
        Vector2 c{ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 2]};
        total += Vector2::Distance(at, c);
        at = c;
    }
    // Only the next few corners are known; past them the straight line to the target is a lower bound.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) total += Vector2::Distance(at, snappedTarget_);
    return total;
}

std::vector<Vector2> NavMeshAgent::PathCorners() const {
    std::vector<Vector2> out;
    if (index_ < 0 || !State().crowd || !hasTarget_) return out;
    const dtCrowdAgent* ag = State().crowd->getAgent(index_);
    out.emplace_back(ag->npos[0], ag->npos[2]);
    for (int i = 0; i < ag->ncorners; ++i) out.emplace_back(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 2]);
    return out;
}

Vector3 NavMeshAgent::velocity() const {
    if (index_ < 0 || !State().crowd) return {};
    const dtCrowdAgent* ag = State().crowd->getAgent(index_);
    return {ag->vel[0], ag->vel[2], 0.f};
}

void NavMeshAgent::StepCrowd(float deltaTime) {
    CrowdState& s = State();
    if (!s.crowd) return;
    NavMesh::UpdateObstacles();  // the corridors see this frame's carving; cut paths are planned again
    s.crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* a : s.agents) {
        if (a->index_ < 0 || !a->hasTarget_) continue;
        dtCrowdAgent* ag = s.crowd->getEditableAgent(a->index_);
        const float dx = ag->npos[0] - a->snappedTarget_.x, dz = ag->npos[2] - a->snappedTarget_.y;
        // Distances are compared squared, without a root. The snap happens once per request,
        // because resetMoveTarget takes the target out of the valid state.
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && dx * dx + dz * dz < kSnapDistance * kSnapDistance) {
            ag->npos[0] = a->snappedTarget_.x;
            ag->npos[2] = a->snappedTarget_.y;
            ag->vel[0] = ag->vel[2] = ag->dvel[0] = ag->dvel[2] = 0.f;
            ag->ncorners = 0;
            s.crowd->resetMoveTarget(a->index_);
        }
    }
}

void NavMeshAgent::Update() {
    CrowdState& s = State();
    // Whichever agent updates first in a frame steps the crowd for all; without this check ten
    // agents would advance it ten times.
    if (s.steppedFrame != Time::frameCount) {
        s.steppedFrame = Time::frameCount;
        StepCrowd(Time::deltaTime);
    }
    if (index_ < 0 || !s.crowd) return;
    const dtCrowdAgent* ag = s.crowd->getAgent(index_);
    Vector3 p = transform()->position();
    transform()->SetPosition({ag->npos[0], ag->npos[2], p.z});
}

void NavMeshAgent::OnActiveMeshChanged() {
    CrowdState& s = State();
    // The old indices mean nothing once the crowd is freed, so all are dropped before the first
    // Join makes a new crowd. With no active mesh the agents simply stay at -1.
    for (NavMeshAgent* a : s.agents) a->index_ = -1;
    FreeCrowd();
    for (NavMeshAgent* a : s.agents) a->Join();
}

}  // namespace engine
