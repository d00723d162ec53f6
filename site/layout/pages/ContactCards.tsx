import { siteSettings } from "../../siteSettings";

export function ContactCards() {
  return (
    <aside className="contact-cards">
      <section className="contact-card">
        <h2 className="contact-card-title">Email Us</h2>
        <p>For direct inquiries, you can reach us at:</p>
        <a className="contact-card-email" href={`mailto:${siteSettings.contactEmail}`}>
          {siteSettings.contactEmail}
        </a>
      </section>
      <section className="contact-card">
        <h2 className="contact-card-title">Follow Us</h2>
        <p>Stay updated with our latest tools and features.</p>
        <div className="contact-card-links">
          <a href={siteSettings.twitterUrl} target="_blank" rel="noopener noreferrer" aria-label="Twitter / X">
            X (Twitter)
          </a>
          <a href={siteSettings.githubUrl} target="_blank" rel="noopener noreferrer">
            GitHub
          </a>
        </div>
      </section>
    </aside>
  );
}
