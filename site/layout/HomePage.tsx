import { HomeGroupSection } from "./pages/HomeGroupSection";
import { homeGroups } from "./pages/homeGroups";
import { HomeHero } from "./pages/HomeHero";
import { RecentTools } from "./pages/RecentTools";

export default function HomePage() {
  return (
    <div className="page home-page">
      <HomeHero />
      <RecentTools />
      {homeGroups.map((group) => (
        <HomeGroupSection key={group.anchor} group={group} />
      ))}
    </div>
  );
}
