/** The information block under every workspace: the same texts on every tool page. */
export function ToolInformation({ toolName }: { toolName: string }) {
  const features = [
    {
      title: "Easy to Use",
      text: "Simply upload your files and click the button. You can also batch process multiple files at once for maximum efficiency.",
    },
    {
      title: `Best ${toolName}`,
      text: "Best web app to handle your files with high-quality output. This tool supports all common formats and advanced options.",
    },
    {
      title: "Free & Secure",
      text: `Our ${toolName.toLowerCase()} is free and works on any web browser. We guarantee file security and privacy. Files are processed locally in your browser.`,
    },
  ];
  return (
    <section className="tool-information">
      <h2 className="tool-information-heading">How to Use {toolName}?</h2>
      <ol className="numbered-steps tool-information-steps">
        <li>
          Click the <strong>“Choose Files”</strong> button to select your files (up to 20 files at a time)
        </li>
        <li>
          Configure any settings and click the <strong>“Convert”</strong> or <strong>“Process”</strong> button to start
        </li>
        <li>
          When the status changes to “Done” click the <strong>“Download”</strong> button to save your result
        </li>
      </ol>
      <ul className="tool-features">
        {features.map((feature) => (
          <li key={feature.title}>
            <h3>{feature.title}</h3>
            <p>{feature.text}</p>
          </li>
        ))}
      </ul>
    </section>
  );
}
