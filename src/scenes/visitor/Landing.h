#pragma once

namespace tarnvale {

class Object;
class VipScript;

/// The visitor's plaza on the site, and all that happens on it during a visit.
VipScript& AddLanding(Object& site);

} // namespace tarnvale
