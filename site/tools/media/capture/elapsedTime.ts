/** Elapsed seconds as minutes and seconds, each at least two digits: 75 → "01:15"; minutes go past 59 (3600 → "60:00"). */
export function elapsedTimeText(totalSeconds: number): string {
  const whole = Math.max(0, Math.floor(totalSeconds));
  const minutes = Math.floor(whole / 60);
  const seconds = whole % 60;
  return `${String(minutes).padStart(2, "0")}:${String(seconds).padStart(2, "0")}`;
}
