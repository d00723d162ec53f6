import { useEffect, useState } from "react";
import { ResultGrid, ResultItem, ToolSection } from "../../../frame/widgets";
import { screenTiles, type ScreenReading } from "./screenMetrics";
import "../web.css";

function readScreen(): ScreenReading {
  const { screen } = window;
  return {
    screenWidth: screen.width,
    screenHeight: screen.height,
    innerWidth: window.innerWidth,
    innerHeight: window.innerHeight,
    devicePixelRatio: window.devicePixelRatio,
    colorDepth: screen.colorDepth,
    orientationType: screen.orientation?.type,
  };
}

export default function ScreenResolutionChecker() {
  const [reading, setReading] = useState<ScreenReading>();

  useEffect(() => {
    const update = () => setReading(readScreen());
    update();
    const orientation = window.screen.orientation;
    window.addEventListener("resize", update);
    window.addEventListener("orientationchange", update);
    orientation?.addEventListener("change", update);
    return () => {
      window.removeEventListener("resize", update);
      window.removeEventListener("orientationchange", update);
      orientation?.removeEventListener("change", update);
    };
  }, []);

  return (
    <div className="tool-stack">
      <ToolSection label="Your Screen Information">
        {reading !== undefined && (
          <ResultGrid className="web-screen-grid">
            {screenTiles(reading).map((tile) => (
              <ResultItem key={tile.name} label={`${tile.icon} ${tile.name}`}>
                {tile.value}
              </ResultItem>
            ))}
          </ResultGrid>
        )}
        <p className="web-note">Values update automatically when you resize your browser window.</p>
      </ToolSection>
    </div>
  );
}
